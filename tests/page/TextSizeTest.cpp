/*
 * Checks the text size value type against literal tables: the raw strings it is stored as, its
 * display titles, and the font it gives for a text style and a requested weight. The first two
 * tests walk allCases() by index beside lists running from smallest to largest, so they fix the
 * order of the cases as well as their content. The title test switches the app language, a setting
 * that outlives the test.
 */
#include "page/IOSTextSize.h"

#include "catalog/AppLanguage.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(IOSTextSizeTest, RawValuesRoundTripExactly)
{
    const QStringList raw = {"xSmall", "small", "medium", "large", "xLarge", "xxLarge", "xxxLarge"};
    // Checked before the loop because allCases() is indexed by positions of raw, and a shorter
    // table would be read past its end.
    ASSERT_EQ(IOSTextSize::allCases().size(), std::size_t(raw.size()));
    for (int i = 0; i < raw.size(); ++i) {
        const IOSTextSize size = IOSTextSize::allCases()[i];
        EXPECT_EQ(size.rawValue(), raw[i]);
        EXPECT_EQ(IOSTextSize::fromRawValue(raw[i]), size);
    }
    // Parsing is an exact match: other casing, a leading space or an empty string gives no value
    // instead of falling back to the default size.
    for (const char *bad : {"Large", "LARGE", " large", "xsmall", "", "extraLarge"})
        EXPECT_FALSE(IOSTextSize::fromRawValue(QString::fromLatin1(bad)).has_value()) << bad;
    EXPECT_EQ(IOSTextSize(), IOSTextSize(IOSTextSize::large));
    // Equal sizes must also hash alike, so three entries with one duplicate leave two in the set.
    EXPECT_EQ(QSet<IOSTextSize>({IOSTextSize::small, IOSTextSize::small, IOSTextSize::large}).size(), 2);
}

TEST(IOSTextSizeTest, TitlesAreShortLabels)
{
    const QStringList titles = {"XS", "S", "M", "L (Standard)", "XL", "XXL", "XXXL"};
    AppLanguage::setGermanForTesting(true);
    for (int i = 0; i < titles.size(); ++i)
        EXPECT_EQ(IOSTextSize::allCases()[i].title(), titles[i]);
    // Only the default size's label is a program text.
    AppLanguage::setGermanForTesting(false);
    EXPECT_EQ(IOSTextSize(IOSTextSize::large).title(), "L (Default)");
    EXPECT_EQ(IOSTextSize(IOSTextSize::xLarge).title(), "XL");
    // The language stays set after this test, so it ends on German for whatever runs next in the
    // process.
    AppLanguage::setGermanForTesting(true);
}

TEST(IOSTextSizeTest, FontsComeFromTheDeviceTable)
{
    struct Case {
        IOSTextSize size;
        IOSTextStyle style;
        // The weight passed in, while `weight` below is the one expected back. They differ only in
        // the first row: headline raises Regular to Semibold, yet an explicit Bold stays Bold.
        kit::Weight asked;
        double points;
        kit::Weight weight;
    };
    // Styles don't grow by a common factor: from xSmall to xxxLarge, largeTitle goes from 31 to 40
    // points but caption2 from 11 to 17.
    const Case cases[] = {
        {IOSTextSize::large, IOSTextStyle::headline, kit::Weight::Regular, 17, kit::Weight::Semibold},
        {IOSTextSize::large, IOSTextStyle::headline, kit::Weight::Bold, 17, kit::Weight::Bold},
        {IOSTextSize::large, IOSTextStyle::body, kit::Weight::Regular, 17, kit::Weight::Regular},
        {IOSTextSize::large, IOSTextStyle::title2, kit::Weight::Regular, 22, kit::Weight::Regular},
        {IOSTextSize::large, IOSTextStyle::subheadline, kit::Weight::Semibold, 15, kit::Weight::Semibold},
        {IOSTextSize::large, IOSTextStyle::footnote, kit::Weight::Regular, 13, kit::Weight::Regular},
        {IOSTextSize::large, IOSTextStyle::caption, kit::Weight::Regular, 12, kit::Weight::Regular},
        {IOSTextSize::xxxLarge, IOSTextStyle::largeTitle, kit::Weight::Regular, 40, kit::Weight::Regular},
        {IOSTextSize::xxxLarge, IOSTextStyle::caption2, kit::Weight::Regular, 17, kit::Weight::Regular},
        {IOSTextSize::xSmall, IOSTextStyle::largeTitle, kit::Weight::Heavy, 31, kit::Weight::Heavy},
        {IOSTextSize::xSmall, IOSTextStyle::caption2, kit::Weight::Regular, 11, kit::Weight::Regular},
        {IOSTextSize::medium, IOSTextStyle::footnote, kit::Weight::Regular, 12, kit::Weight::Regular},
        {IOSTextSize::xLarge, IOSTextStyle::callout, kit::Weight::Regular, 18, kit::Weight::Regular},
        {IOSTextSize::xxLarge, IOSTextStyle::title3, kit::Weight::Regular, 24, kit::Weight::Regular},
    };
    for (const Case &c : cases) {
        const kit::Font font = c.size.font(c.style, c.asked);
        EXPECT_EQ(font.size, c.points) << c.size.rawValue().toStdString() << " style " << int(c.style);
        EXPECT_EQ(font.weight, c.weight) << c.size.rawValue().toStdString() << " style " << int(c.style);
    }
}
