/*
 * Checks that catalog records compare by value: equal contents give equality and equal hashes,
 * while a changed field, nested list or optional gives inequality. The tests build a record, alter
 * copies of it or fill in a second one, and end by putting values into a QSet. The set finds
 * duplicates through qHash and operator== together, so its size shows whether the two agree.
 */
#include "catalog/Artwork.h"
#include "catalog/PrivacyInfo.h"
#include "catalog/Review.h"
#include "catalog/Storefront.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(RecordEquality, ArtworksDifferBySize)
{
    const Artwork a{QStringLiteral("https://x/{w}x{h}.{f}"), 100, 200, std::nullopt};
    Artwork b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    b.height = 201;
    EXPECT_NE(a, b);
    Artwork c = a;
    c.bgColor = QString(); // an empty colour text is not an absent one
    EXPECT_NE(a, c);
    // b and c both differ from a, and the repeated a falls together with the first, so four
    // entries leave three.
    EXPECT_EQ((QSet<Artwork>{a, b, c, a}).size(), 3);
}

TEST(RecordEquality, PrivacyRowsCompareWholeValues)
{
    PrivacyInfo::Category location{QStringLiteral("Location"), QStringLiteral("LOCATION"),
                                   QList<QString>{QStringLiteral("Precise")}};
    PrivacyInfo::Category coarse = location;
    coarse.dataTypes = QList<QString>{QStringLiteral("Coarse")};
    PrivacyInfo::Category noTypes = location;
    noTypes.dataTypes = QList<QString>{};
    PrivacyInfo::Category absentTypes = location;
    absentTypes.dataTypes.reset();

    EXPECT_NE(location, coarse);
    // An optional holding an empty list must differ from one holding nothing.
    EXPECT_NE(noTypes, absentTypes);
    PrivacyInfo::PrivacyType first{std::nullopt, QStringLiteral("DATA_LINKED_TO_YOU"), std::nullopt,
                                   QList<PrivacyInfo::Category>{location}, std::nullopt};
    PrivacyInfo::PrivacyType same = first;
    PrivacyInfo::PrivacyType other = first;
    other.dataCategories = QList<PrivacyInfo::Category>{coarse};
    EXPECT_EQ(first, same);
    EXPECT_EQ(qHash(first), qHash(same));
    EXPECT_NE(first, other);
    EXPECT_EQ((QSet<PrivacyInfo::PrivacyType>{first, same, other}).size(), 2);
}

TEST(RecordEquality, ReviewsAndStorefrontsCompareAllFields)
{
    Review a{QStringLiteral("1"), Review::Attributes{}};
    Review b{QStringLiteral("1"), std::nullopt};
    // Attributes with nothing filled in still count as present, so a differs from b until b gets
    // its own.
    EXPECT_NE(a, b);
    b.attributes = Review::Attributes{};
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));

    Storefront de{QStringLiteral("de"), {QStringLiteral("Deutschland"), QStringLiteral("de-DE"), {QStringLiteral("de-DE")}}};
    Storefront de2 = de;
    de2.attributes.supportedLanguageTags.append(QStringLiteral("en-GB"));
    EXPECT_NE(de, de2);
    EXPECT_EQ((QSet<Storefront>{de, de2, de}).size(), 2);
}

} // namespace
