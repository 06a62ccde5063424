/*
 * Checks the privacy detail page on two levels: static helpers of PrivacyDetailPage are called
 * directly, and the whole page is laid out and measured. Small builders make the PrivacyInfo tree,
 * withPrivacy puts it into a product, and page turns that product and a device configuration into
 * a view. Laid hosts the view at a given width, and the tests then ask it for frames, cursors and
 * taps by element name, such as "privacy.card.0". Expected positions are mostly written relative
 * to a neighbouring frame, so that a failure points at one gap and not at everything below it.
 */
#include "subpages/PrivacyDetailPage.h"

#include "SubpageFixture.h"

#include <gtest/gtest.h>

using namespace SubpageFixture;

namespace {

// With no types given, dataTypes stays unset instead of holding an empty list. The ungrouped
// layout test relies on such a category to show that the line of data types is left out.
PrivacyInfo::Category category(const char *name, const char *identifier, QStringList types = {})
{
    PrivacyInfo::Category c;
    c.dataCategory = QString::fromLatin1(name);
    c.identifier = QString::fromLatin1(identifier);
    if (!types.isEmpty())
        c.dataTypes = types;
    return c;
}

// The purposes stay optional all the way through, because the tests tell a missing list from an
// empty one. By default there are none, which gives a type shown by its categories.
PrivacyInfo::PrivacyType type(const char *title, const char *identifier, QList<PrivacyInfo::Category> categories,
                              std::optional<QList<PrivacyInfo::Purpose>> purposes = std::nullopt)
{
    PrivacyInfo::PrivacyType t;
    t.privacyType = QString::fromLatin1(title);
    t.identifier = QString::fromLatin1(identifier);
    t.description = QStringLiteral("The following data may be collected:");
    t.dataCategories = categories;
    t.purposes = purposes;
    return t;
}

// Sets privacyTypes even when the list is empty, so info({}) has a list without entries, while a
// plain PrivacyInfo{} has no list at all. The choice between the two sources in WhichListIsShown
// depends on this difference.
PrivacyInfo info(QList<PrivacyInfo::PrivacyType> types)
{
    PrivacyInfo i;
    i.privacyTypes = types;
    return i;
}

PrivacyInfo::Purpose purpose(const char *title, QList<PrivacyInfo::Category> categories)
{
    PrivacyInfo::Purpose p;
    p.purpose = QString::fromLatin1(title);
    p.dataCategories = categories;
    return p;
}

// Has a data type, so its card ends with the line of data types, which CardFrames uses to measure
// the bottom padding.
const PrivacyInfo::PrivacyType linked = type("Data Linked to You", "DATA_LINKED_TO_YOU",
                                             {category("Contact Info", "CONTACT_INFO", {QStringLiteral("Email Address")})});
// Its category has no data types, so its row is the name alone. Next to the linked type it also
// makes the two lists distinguishable when one of them must win.
const PrivacyInfo::PrivacyType tracking =
    type("Data Used to Track You", "DATA_USED_TO_TRACK_YOU", {category("Location", "LOCATION")});

// Overwrites both privacy fields and the policy address, also with nullopt, so that nothing the
// fixture's product may carry there decides a test. The default policy is a web address; tests
// about the link pass their own.
Product withPrivacy(std::optional<PrivacyInfo> details, std::optional<PrivacyInfo> privacy,
                    std::optional<QString> policy = QStringLiteral("https://example.com/privacy"))
{
    Product p = product();
    p.attributes.privacyDetails = details;
    p.attributes.privacy = privacy;
    ios(p).privacyPolicyUrl = policy;
    return p;
}

// Data and metrics are made from the same configuration. A test that passes another device must
// also lay the page out at that device's width, as CardFrames does with m.width().
kit::View page(const Product &p, const DeviceConfiguration &config = phone440())
{
    return PrivacyDetailPage{data(p, config), metrics(config)}.view();
}

} // namespace

TEST(PrivacyDetail, WhichListIsShown)
{
    // The first field is printed when the case fails; shown is the exact list expected, order
    // included.
    struct Case {
        const char *name;
        std::optional<PrivacyInfo> details, privacy;
        QList<PrivacyInfo::PrivacyType> shown;
    };
    // The details win as soon as they hold a list, even an empty one: info({}) beside a filled
    // privacy field gives no types. The privacy field is used when the details are absent or have
    // no list. With neither list, the result is empty and not an error.
    const Case cases[] = {
        {"both: the details", info({linked}), info({tracking}), {linked}},
        {"details without a list: privacy", PrivacyInfo{}, info({tracking}), {tracking}},
        {"details with an empty list: that list", info({}), info({tracking}), {}},
        {"privacy only", std::nullopt, info({tracking, linked}), {tracking, linked}},
        {"neither", std::nullopt, PrivacyInfo{}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PrivacyDetailPage::types(withPrivacy(c.details, c.privacy).attributes), c.shown) << c.name;
}

TEST(PrivacyDetail, PurposesOrCategories)
{
    // Differs from the crash category in name length on purpose of the width check: "Usage Data"
    // is 10 characters, "Diagnostics" 11, so a page that showed the type's own category first
    // would measure 75 points instead of 82.5.
    const PrivacyInfo::Category usage = category("Usage Data", "USAGE_DATA", {QStringLiteral("Product Interaction")});
    const PrivacyInfo::Category crash =
        category("Diagnostics", "DIAGNOSTICS", {QStringLiteral("Crash Data"), QStringLiteral("Performance Data")});
    EXPECT_FALSE(PrivacyDetailPage::groupsByPurpose(type("A", "X", {usage})));
    // An empty list of purposes counts like none: grouping by it would leave the card without any
    // rows although the type has categories.
    EXPECT_FALSE(PrivacyDetailPage::groupsByPurpose(type("A", "X", {usage}, QList<PrivacyInfo::Purpose>{})));
    // The type has a category of its own besides the purposes, so the layout below can show which
    // of the two is used. The second purpose has no categories and so covers a title without rows.
    const PrivacyInfo::PrivacyType grouped =
        type("Data Not Linked to You", "DATA_NOT_LINKED_TO_YOU", {usage},
             QList<PrivacyInfo::Purpose>{purpose("Analytics", {crash}), purpose("App Functionality", {})});
    EXPECT_TRUE(PrivacyDetailPage::groupsByPurpose(grouped));

    // Grouped: the purpose titles with their own categories, never the type's.
    Laid byPurpose([=] { return page(withPrivacy(info({grouped}), std::nullopt)); }, Laid::width(440));
    // Stops the test here when no purpose title exists, since the frames measured next would then
    // say nothing about grouping.
    ASSERT_TRUE(byPurpose.has(QStringLiteral("privacy.purpose")));
    // "Diagnostics", 11 characters at 15 points.
    EXPECT_EQ(byPurpose.frame(QStringLiteral("privacy.categoryName")).width(), 11 * 7.5);
    // Its data types below the name, joined by ", ": 28 characters.
    EXPECT_EQ(byPurpose.frame(QStringLiteral("privacy.dataTypes")).width(), 28 * 7.5);
    // The purpose title 10 above its first row.
    EXPECT_EQ(byPurpose.frame(QStringLiteral("privacy.category")).top(),
              byPurpose.frame(QStringLiteral("privacy.purpose")).bottom() + 10);

    // Ungrouped: the type's categories, no purpose title; a category without types shows its name only.
    Laid plain([=] { return page(withPrivacy(info({tracking}), std::nullopt)); }, Laid::width(440));
    EXPECT_FALSE(plain.has(QStringLiteral("privacy.purpose")));
    // The fixed text engine gives each character half the font size, so 8 characters at 15 points
    // make 60.
    EXPECT_EQ(plain.frame(QStringLiteral("privacy.categoryName")).width(), 8 * 7.5); // "Location"
    EXPECT_FALSE(plain.has(QStringLiteral("privacy.dataTypes")));
}

TEST(PrivacyDetail, CardFrames)
{
    // The same rules must hold on each device, so margin and width come from the metrics and are
    // not written as numbers.
    for (const DeviceConfiguration &config : {phone440(), duo(true), pad()}) {
        const PageMetrics m = metrics(config);
        const double margin = m.margin();
        const double width = m.width();
        Laid laid([=] { return page(withPrivacy(info({linked, tracking}), std::nullopt), config); }, Laid::width(width));
        const QRectF intro = laid.frame(QStringLiteral("privacy.intro"));
        EXPECT_EQ(intro.left(), margin);
        // The expected rectangle below takes its height from this card itself, so that comparison
        // tests left, top and width. The height is covered at the end of the loop, through the
        // bottom padding.
        const QRectF card0 = laid.frame(QStringLiteral("privacy.card.0"));
        const QRectF card1 = laid.frame(QStringLiteral("privacy.card.1"));
        // 18 above every card, the full column wide.
        EXPECT_EQ(card0, QRectF(margin, intro.bottom() + 18, width - 2 * margin, card0.height()));
        EXPECT_EQ(card1.top(), card0.bottom() + 18);
        // 18 inside; the header centred: symbol, 6, title, 6, description.
        const QRectF symbol = laid.frame(QStringLiteral("privacy.typeSymbol"));
        // Both cards contain elements with this name. The frame returned has to be the first
        // card's, or the comparisons with card0 here and below would fail.
        EXPECT_EQ(symbol.top(), card0.top() + 18);
        EXPECT_EQ(symbol.center().x(), card0.center().x());
        const QRectF title = laid.frame(QStringLiteral("privacy.typeTitle"));
        EXPECT_EQ(title.top(), symbol.bottom() + 6);
        EXPECT_EQ(title.height(), 20); // title 3
        EXPECT_EQ(laid.frame(QStringLiteral("privacy.typeDescription")).top(), title.bottom() + 6);
        // The details 14 below the header; the category symbol 28 wide, the texts 12 after it.
        const QRectF row = laid.frame(QStringLiteral("privacy.category"));
        EXPECT_EQ(row.top(), laid.frame(QStringLiteral("privacy.typeDescription")).bottom() + 14);
        EXPECT_EQ(row.left(), card0.left() + 18);
        // The text column starts 40 points into the row: 28 for the symbol's column, whatever the
        // symbol's own width, and 12 of gap.
        EXPECT_EQ(laid.frame(QStringLiteral("privacy.categoryName")).left(), row.left() + 28 + 12);
        // The data types are the last line of the first card, and the tracking card has none, so
        // this name is found once. The 18 below it closes the card.
        EXPECT_EQ(card0.bottom(), laid.frame(QStringLiteral("privacy.dataTypes")).bottom() + 18);
    }
}

TEST(PrivacyDetail, SymbolSizesFollowTheTextSize)
{
    // Both values are expected sizes in points: the type symbol's and the category symbol's.
    struct Case {
        IOSTextSize size;
        double type, category;
    };
    // Both symbols grow by the same ratio, 31/34, 1 or 40/34. The category symbol starts from 20,
    // giving about 18.24 at the smallest size here and 23.53 at the largest. Writing 20.0 keeps
    // the division in floating point; with integers 20 * 31 / 34 would be 18.
    const Case cases[] = {
        {IOSTextSize::xSmall, 31, 20.0 * 31 / 34},
        {IOSTextSize::large, 34, 20},
        {IOSTextSize::xxxLarge, 40, 20.0 * 40 / 34},
    };
    for (const Case &c : cases) {
        // The second argument is the size at the large text setting, so 34 comes back as 31, 34 or
        // 40.
        EXPECT_DOUBLE_EQ(PrivacyDetailPage::symbolSize(c.size, 34), c.type);
        Options options;
        options.textSize = c.size;
        Laid laid([=] { return page(withPrivacy(info({linked}), std::nullopt)); }, Laid::width(440), options);
        // The fixed engine's line is exactly the font size.
        EXPECT_DOUBLE_EQ(laid.frame(QStringLiteral("privacy.typeSymbol")).height(), c.type);
        EXPECT_DOUBLE_EQ(laid.frame(QStringLiteral("privacy.categorySymbol")).height(), c.category);
    }
}

// The card: continuous corners of radius 22 in the card fill of the appearance.
TEST(PrivacyDetail, CardCornersAndFill)
{
    for (const kit::ColorScheme scheme : {kit::ColorScheme::Light, kit::ColorScheme::Dark}) {
        Options options;
        options.scheme = scheme;
        Laid laid([=] { return page(withPrivacy(info({linked}), std::nullopt)); }, Laid::width(440), options);
        // Rendered at scale 1, so one pixel is one point and frame coordinates can be used as
        // pixel positions. The magenta background occurs in neither fill, so a magenta pixel means
        // that the card did not cover it.
        const QImage image = kit::renderHost(*laid.host, 1, Qt::magenta);
        const QRectF card = laid.frame(QStringLiteral("privacy.card.0"));
        const QColor fill = scheme == kit::ColorScheme::Dark ? QColor(28, 28, 30) : QColor(242, 242, 247);
        // 40 points from the left is well past the 22-point corner, so 2 points below the top edge
        // is already inside the card.
        EXPECT_EQ(image.pixelColor(int(card.left()) + 40, int(card.top()) + 2).rgb(), fill.rgb());
        // 3 points in from both edges lies outside a 22-point corner.
        EXPECT_EQ(image.pixelColor(int(card.left()) + 3, int(card.top()) + 3).rgb(), QColor(Qt::magenta).rgb());
        // The right and bottom edges lie one past the last pixel, so minus 4 mirrors plus 3 at the
        // top left. Measured from the centre of a circular 22-point corner, that pixel's centre is
        // 18.5 away on both axes, about 26 in a straight line, and so outside.
        EXPECT_EQ(image.pixelColor(int(card.right()) - 4, int(card.bottom()) - 4).rgb(), QColor(Qt::magenta).rgb());
    }
}

// The policy sentence opens only a web address; anything else is plain text.
TEST(PrivacyDetail, PolicyLinkOpensOnlyWebAddresses)
{
    struct Case {
        std::optional<QString> policy;
        bool opens;
    };
    // Of the schemes here http and https open. A relative path has no scheme and is refused like a
    // missing policy.
    const Case cases[] = {
        {QStringLiteral("https://example.com/privacy"), true},
        {QStringLiteral("http://example.com/privacy"), true},
        {QStringLiteral("javascript:alert(1)"), false},
        {QStringLiteral("file:///etc/passwd"), false},
        {QStringLiteral("ftp://example.com/privacy"), false},
        {QStringLiteral("/privacy"), false},
        {QStringLiteral("not an address"), false},
        {std::nullopt, false},
    };
    for (const Case &c : cases) {
        // Declared before the page is hosted, because the callback writes to it by reference and
        // it has to outlive the host.
        QList<QUrl> opened;
        Options options;
        options.openUrl = [&opened](const QUrl &url) { opened.append(url); };
        Laid laid([=] { return page(withPrivacy(std::nullopt, std::nullopt, c.policy)); }, Laid::width(440), options);
        const QString name = c.policy.value_or(QStringLiteral("(none)"));
        // The helper, the cursor, the tap and the URL handed on must agree, so a sentence cannot
        // look like a link without opening, or open without looking like one.
        EXPECT_EQ(
            PrivacyDetailPage::policyAddress(data(withPrivacy(std::nullopt, std::nullopt, c.policy), phone440())).has_value(),
            c.opens)
            << name.toStdString();
        EXPECT_EQ(laid.cursorOver(QStringLiteral("privacy.intro")), c.opens ? Qt::PointingHandCursor : Qt::ArrowCursor)
            << name.toStdString();
        EXPECT_EQ(laid.tap(QStringLiteral("privacy.intro")), c.opens) << name.toStdString();
        // The policy is dereferenced in the opening branch alone, so the case without a policy
        // never reaches it. Comparing the whole list also catches an address opened twice.
        EXPECT_EQ(opened, c.opens ? QList<QUrl>{QUrl(*c.policy)} : QList<QUrl>{}) << name.toStdString();
        // Without a label, the page is the introduction alone.
        EXPECT_FALSE(laid.has(QStringLiteral("privacy.card.0")));
    }
}
