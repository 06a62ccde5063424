/*
 * Table-driven checks of how loosely typed property values become numbers and versions. A row
 * pairs a QVariant with the expected optional, and an empty optional means that the value has to
 * be rejected.
 */
#include "devices/XcodeValue.h"

#include <QList>
#include <QVariant>
#include <gtest/gtest.h>
#include <limits>

TEST(XcodeValue, NumberAndVersionReadOnlyWhatTheyShould)
{
    struct NumberCase {
        QVariant value;
        std::optional<double> expected;
    };
    // Text counts only if the whole of it is a finite number, so a leading space, trailing letters
    // or a decimal comma give nothing.
    const QList<NumberCase> numbers{
        {QVariant(true), 1},
        {QVariant(false), 0},
        {QVariant(qint64(460)), 460},
        {QVariant(2.5), 2.5},
        {QVariant("2.5"), 2.5},
        {QVariant("1e3"), 1000},
        {QVariant(" 2.5"), {}},
        {QVariant("2.5x"), {}},
        {QVariant(""), {}},
        {QVariant("nan"), {}},
        {QVariant(std::numeric_limits<double>::infinity()), {}},
        {QVariant(QVariantList{QVariant(1)}), {}},
        {QVariant(), {}},
        {QVariant("1,5"), {}},
    };
    for (const NumberCase &c : numbers)
        EXPECT_EQ(XcodeValue::number(c.value), c.expected) << c.value.toString().toStdString();

    struct VersionCase {
        QVariant value;
        std::optional<double> expected;
    };
    // The first two parts of a text form a decimal: 17.0.1 gives 17.0, and the empty part in 26..3
    // is skipped.
    const QList<VersionCase> versions{
        {QVariant("17.0.1"), 17.0}, {QVariant("18"), 18.0}, {QVariant("17.2"), 17.2}, {QVariant("17.10"), 17.1},
        {QVariant("26..3"), 26.3},  {QVariant(""), {}},     {QVariant(17.2), {}},     {QVariant("beta"), {}},
    };
    for (const VersionCase &c : versions)
        EXPECT_EQ(XcodeValue::version(c.value), c.expected) << c.value.toString().toStdString();
    // 17.10 reads as 17.1 and so sorts below 17.2.
    EXPECT_LT(*XcodeValue::version(QVariant("17.10")), *XcodeValue::version(QVariant("17.2")));
}
