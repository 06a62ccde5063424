/*
 * Checks the information section in two layers: the rows, detail lines and links that
 * InformationRows derives from a product, and the way the page shows them. The data tests go
 * through rowsOf() and compare whole lists; the layout tests use content() and layOut(), then find
 * rows by tags built from the visible title, such as "info.Languages", so the tags follow the
 * store language. Tapping a row changes state kept by the laid-out host, so later steps on the
 * same Laid see earlier taps. The colour and fade tests render the host to an image and read its
 * pixels.
 */
#include "iphone/InformationRow.h"
#include "iphone/PageContent.h"
#include "page/InformationRows.h"
#include "page/PageEnvironment.h"

#include "PhoneFixture.h"
#include "kit/Animation.h"
#include "kit/Render.h"

#include <gtest/gtest.h>

using namespace PageFixture;
using Line = DetailLine;

namespace {

// The information rows of a product's page on the 440-point iPhone.
InformationRows rowsOf(const Product &product)
{
    return InformationRows{content(product, phone440()).data};
}

// Reduces the rows to their titles, so one list comparison covers which rows are present and in
// which order.
QStringList titles(const QList<InformationRows::InfoRow> &rows)
{
    QStringList out;
    for (const auto &row : rows)
        out.append(row.title);
    return out;
}

// Builds an expected detail line. An unset title or trailing text is not the same as an empty one,
// so the tests state which of the two they mean.
Line line(std::optional<QString> title, const QString &text, std::optional<QString> trailing = std::nullopt)
{
    return {std::move(title), text, std::move(trailing)};
}

// With attributes set to false, the name and offers passed in are ignored and the purchase carries
// nothing but its id.
InAppPurchase purchase(std::optional<QString> name, std::optional<QList<Offer>> offers, bool attributes = true)
{
    InAppPurchase p;
    p.id = QStringLiteral("iap");
    if (attributes)
        p.attributes = InAppPurchase::Attributes{std::move(name), std::nullopt, std::move(offers)};
    return p;
}

} // namespace

TEST(PageInformationTest, RowsShownForTheirData)
{
    Product bare = bareProduct();
    // Removing the platform record takes away the data behind most rows.
    bare.attributes.platformAttributes.clear();

    Product full = bareProduct(true);
    full.attributes.genreDisplayName = QStringLiteral("Produktivität");
    full.attributes.ageRating = AgeRating{QStringLiteral("12+")};
    full.attributes.artistName = QStringLiteral("Studio");
    ios(full).installSizeByDeviceInBytes = QMap<QString, qint64>{{QStringLiteral("any"), 1000000}};
    ios(full).languageList = QList<QString>{QStringLiteral("Deutsch"), QStringLiteral("Englisch")};
    ios(full).hasInAppPurchases = true;
    ios(full).copyright = QStringLiteral("© 2024 Studio");

    const struct {
        const char *name;
        Product product;
        QStringList titles;
    } cases[] = {
        // Nothing but the always-present compatibility row.
        {"bare", bare, {"Compatibility"}},
        {"full, German",
         full,
         {"Größe", "Kategorie", "Kompatibilität", "Sprachen", "Altersfreigabe", "In-App-Käufe", "Anbieter", "Copyright"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(titles(rowsOf(c.product).infoRows()), c.titles) << c.name;

    // The indexes below follow the German title list above: 2 is compatibility, 3 languages, 4 age
    // rating, 5 in-app purchases, 6 the provider.
    const QList<InformationRows::InfoRow> rows = rowsOf(full).infoRows();
    EXPECT_EQ(rows[2].value, QStringLiteral("Mit iPhone"));
    // The languages are joined into one untitled line instead of getting a line each.
    EXPECT_EQ(rows[3].detail, (QList<Line>{line(std::nullopt, QStringLiteral("Deutsch, Englisch"))}));
    EXPECT_EQ(rows[4].value, QStringLiteral("12+"));
    // The rating itself becomes the title of its detail line, with the age spelled out as the
    // text.
    EXPECT_EQ(rows[4].detail, (QList<Line>{line(QStringLiteral("12+"), QStringLiteral("Ab 12 Jahren"))}));
    EXPECT_EQ(rows[5].value, QStringLiteral("Ja"));
    // Flagged but none listed: an empty list still opens.
    EXPECT_EQ(rows[5].detail, QList<Line>{});
    EXPECT_EQ(rows[6].value, QStringLiteral("Studio"));
    // Size, category and copyright never open.
    for (int i : {0, 1, 7})
        EXPECT_FALSE(rows[i].detail.has_value()) << i;
}

TEST(PageInformationTest, CompatibilityDetail)
{
    auto requirement = [](const char *family, std::optional<QString> text) {
        return DeviceRequirement{QString::fromUtf8(family), std::move(text)};
    };
    // QMap sorts by key, which would give car, ipad, iphone, watch. The first case expects iPhone,
    // iPad, Watch, Car, so the order cannot simply be that of the map.
    const struct {
        const char *name;
        // An empty map counts like a missing one: the detail falls back to the minimum version,
        // and to a dash if there is none.
        std::optional<QMap<QString, DeviceRequirement>> requirements;
        bool platform;
        std::optional<QString> minimumOS;
        QList<Line> expected;
    } cases[] = {
        {"fixed order, own family texts",
         QMap<QString, DeviceRequirement>{{"watch", requirement("Apple Watch", QStringLiteral("watchOS 10"))},
                                          {"car", requirement("Car", std::nullopt)},
                                          {"iphone", requirement("iPhone", QStringLiteral("iOS 15.0 or later"))},
                                          {"ipad", requirement("iPad", QStringLiteral("iPadOS 15.0"))}},
         true,
         std::nullopt,
         {line(QStringLiteral("iPhone"), QStringLiteral("iOS 15.0 or later")),
          line(QStringLiteral("iPad"), QStringLiteral("iPadOS 15.0")),
          line(QStringLiteral("Apple Watch"), QStringLiteral("watchOS 10")), line(QStringLiteral("Car"), QString())}},
        {"no requirements, minimum version",
         std::nullopt,
         true,
         QStringLiteral("15.0"),
         {line(std::nullopt, QStringLiteral("iOS 15.0"))}},
        {"empty requirements, no version",
         QMap<QString, DeviceRequirement>{},
         true,
         std::nullopt,
         {line(std::nullopt, QStringLiteral("\u2013"))}},
        {"no platform", std::nullopt, false, QStringLiteral("15.0"), {line(std::nullopt, QStringLiteral("\u2013"))}},
    };
    for (const auto &c : cases) {
        Product p = bareProduct();
        p.attributes.requirementsByDeviceFamily = c.requirements;
        // The minimum version is stored in the platform record. In the case without a platform the
        // record is removed, so its "15.0" is not put into the product at all.
        if (c.platform)
            ios(p).minimumOSVersion = c.minimumOS;
        else
            p.attributes.platformAttributes.clear();
        EXPECT_EQ(rowsOf(p).compatibilityDetail(), c.expected) << c.name;
    }
}

TEST(PageInformationTest, InAppAndSellerDetail)
{
    Product p = bareProduct();
    const Offer priced{QStringLiteral("buy"), 2.99, QStringLiteral("$2.99")};
    // The four purchases go from complete to empty: a priced offer followed by a blank one, no
    // offers, an offer with an amount but no display price, and no attributes.
    p.inAppPurchases = {purchase(QStringLiteral("Plus"), QList<Offer>{priced, Offer{}}),
                        purchase(QStringLiteral("No offers"), QList<Offer>{}),
                        purchase(QStringLiteral("No price"), QList<Offer>{Offer{QStringLiteral("buy"), 1, std::nullopt}}),
                        purchase(std::nullopt, std::nullopt, false)};
    // Each purchase keeps its line even when data is missing. The price shown is the display text
    // "$2.99"; the bare amount 1 of the third purchase is not formatted into one.
    EXPECT_EQ(rowsOf(p).inAppDetail(),
              (QList<Line>{line(std::nullopt, QStringLiteral("Plus"), QStringLiteral("$2.99")),
                           line(std::nullopt, QStringLiteral("No offers")), line(std::nullopt, QStringLiteral("No price")),
                           line(std::nullopt, QString())}));

    const QString trader = QStringLiteral("This developer has identified itself as a trader for this app and confirmed "
                                          "that its products or services comply with European Union law.");
    // Without a seller record the name is an untitled text. With one, the name becomes the title,
    // and the text is the trader statement or, for a non-trader, empty. A record without a name
    // falls back to the platform's seller.
    const struct {
        const char *name;
        std::optional<SellerInfo> info;
        QList<Line> expected;
    } cases[] = {
        {"no record", std::nullopt, {line(std::nullopt, QStringLiteral("Seller Ltd"))}},
        {"no name, not a trader",
         SellerInfo{std::nullopt, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt},
         {line(QStringLiteral("Seller Ltd"), QString())}},
        {"every field",
         SellerInfo{QStringLiteral("Name"), QStringLiteral("Street 1"), QStringLiteral("a@b.example"), QStringLiteral("+49 1"),
                    true, QStringLiteral("123")},
         {line(QStringLiteral("Name"), trader), line(std::nullopt, QStringLiteral("Street 1")),
          line(std::nullopt, QStringLiteral("+49 1")), line(std::nullopt, QStringLiteral("a@b.example")),
          line(QStringLiteral("D-U-N-S®"), QStringLiteral("123"))}},
    };
    for (const auto &c : cases) {
        Product s = bareProduct();
        ios(s).seller = QStringLiteral("Seller Ltd");
        s.attributes.sellerInfo = c.info;
        EXPECT_EQ(rowsOf(s).sellerDetail(), c.expected) << c.name;
    }
}

TEST(PageInformationTest, LinkRowsOpenOnlyWebAddresses)
{
    const std::optional<QUrl> report = InformationRows::problemReportAddress();
    // Asserted at once because the address is dereferenced further down.
    ASSERT_TRUE(report);
    EXPECT_EQ(report->scheme(), QStringLiteral("https"));
    EXPECT_TRUE(report->path().isEmpty());

    const struct {
        const char *name;
        std::optional<QString> policy;
        bool policyRow;
    } cases[] = {
        {"web address", QStringLiteral("https://studio.example/privacy"), true},
        {"plain http", QStringLiteral("http://studio.example/privacy"), true},
        {"absent", std::nullopt, false},
        {"not an address", QStringLiteral("see our website"), false},
        // Catalog text must not make the page open local files or scripts.
        {"local file", QStringLiteral("file:///etc/passwd"), false},
        {"script", QStringLiteral("javascript:alert(1)"), false},
    };
    for (const auto &c : cases) {
        Product p = bareProduct();
        ios(p).privacyPolicyUrl = c.policy;
        const QList<InformationRows::LinkRow> rows = rowsOf(p).linkRows();
        // The problem report is there in every case, so a refused or missing policy leaves exactly
        // one row.
        ASSERT_EQ(rows.size(), c.policyRow ? 2 : 1) << c.name;
        // The report comes last, whether or not a policy row stands before it.
        EXPECT_EQ(rows.last(), (InformationRows::LinkRow{QStringLiteral("Report a Problem"),
                                                         QStringLiteral("exclamationmark.triangle"), report, true}))
            << c.name;
        if (c.policyRow) {
            EXPECT_EQ(rows.first(), (InformationRows::LinkRow{QStringLiteral("Privacy Policy"),
                                                              QStringLiteral("hand.raised.fill"), QUrl(*c.policy), false}))
                << c.name;
        }

        QList<QUrl> opened;
        // The environment's link handler is replaced by one that records the addresses, so the
        // taps can be compared with what the rows promise.
        Laid laid = layOut(content(p, phone440()),
                           [&](kit::Environment &env) { env.openUrl = [&](const QUrl &url) { opened.append(url); }; });
        EXPECT_TRUE(laid.tap("link.Report a Problem")) << c.name;
        EXPECT_EQ(laid.cursorOver("link.Report a Problem"), Qt::PointingHandCursor) << c.name;
        if (c.policyRow) {
            EXPECT_TRUE(laid.tap("link.Privacy Policy")) << c.name;
        }
        // Fails only when the row appears although the case expects none; the opposite mistake is
        // caught by the tap above.
        EXPECT_FALSE(laid.has("link.Privacy Policy") && !c.policyRow) << c.name;
        // The report was tapped first, so its address has to come first here too.
        QList<QUrl> expected{*report};
        if (c.policyRow)
            expected.append(QUrl(*c.policy));
        EXPECT_EQ(opened, expected) << c.name;
    }
}

TEST(PageInformationTest, RowsAndLinesOfASparseApp)
{
    Product p = bareProduct();
    p.attributes.platformAttributes.clear();
    const Laid laid = layOut(content(p, phone440()));
    // One information row and the problem report; the last row has no line.
    EXPECT_EQ(laid.all("info.rowLine").size(), 1);
    const QRectF row = laid.frame("info.Compatibility");
    // The row's own top is used in the expected rectangle, so this line checks the left edge,
    // width and height; the top is checked by the next one.
    EXPECT_EQ(row, QRectF(20, row.top(), 400, 45));
    EXPECT_DOUBLE_EQ(row.top() - laid.frame("information.title").bottom(), 2);
    const QRectF link = laid.frame("link.Report a Problem");
    // Half a point for the line lies between the row and the link.
    EXPECT_EQ(link, QRectF(20, row.bottom() + 0.5, 400, 40));
    EXPECT_EQ(laid.frame("information").bottom(), link.bottom());
}

TEST(PageInformationTest, TappingARowOpensAndClosesIt)
{
    Product p = bareProduct();
    ios(p).hasInAppPurchases = true; // flagged, none listed
    ios(p).languageList = QList<QString>{QStringLiteral("English")};
    ios(p).copyright = QStringLiteral("© Studio");
    Laid laid = layOut(content(p, phone440()));

    // Rows without detail take no taps and show no hand.
    EXPECT_FALSE(laid.tap("info.Copyright"));
    EXPECT_EQ(laid.cursorOver("info.Copyright"), Qt::ArrowCursor);
    EXPECT_FALSE(laid.has("info.Copyright.chevron"));
    EXPECT_EQ(laid.cursorOver("info.In-App Purchases"), Qt::PointingHandCursor);

    // The steps run on one layout and build on each other: the third closes what the first opened,
    // while the second row stays open.
    const struct {
        const char *row;
        bool open;
        double detailHeight; // -1: no detail block
    } steps[] = {
        {"In-App Purchases", true, 16}, // an empty list: only the space below
        {"Languages", true, -1},        // a second row opens too; checked below
        {"In-App Purchases", false, -1},
    };
    for (const auto &step : steps) {
        const QString tag = QStringLiteral("info.") + QString::fromLatin1(step.row);
        EXPECT_TRUE(laid.tap(tag)) << step.row;
        // An open row swaps its value for the detail block, so exactly one of the two is present
        // after every tap.
        EXPECT_EQ(laid.has(tag + ".value"), !step.open) << step.row;
        EXPECT_EQ(laid.has(tag + ".detail"), step.open) << step.row;
        if (step.detailHeight >= 0) {
            EXPECT_DOUBLE_EQ(laid.frame(tag + ".detail").height(), step.detailHeight) << step.row;
        }
    }
    // Languages stayed open: one line of text, and 16 below it.
    EXPECT_TRUE(laid.has("info.Languages.detail"));
    EXPECT_EQ(laid.texts("info.Languages.detail"), QStringList{QStringLiteral("English")});
    // The detail begins directly at the row's lower edge, with no space between.
    EXPECT_DOUBLE_EQ(laid.frame("info.Languages.detail").top(), laid.frame("info.Languages").bottom());
    // Value and chevron return when closed.
    EXPECT_TRUE(laid.has("info.In-App Purchases.value"));
    EXPECT_TRUE(laid.has("info.In-App Purchases.chevron"));
}

TEST(PageInformationTest, DetailLineColours)
{
    // The age rating gives a detail line with a title, the languages one without, so both kinds
    // are on the page at once.
    Product p = bareProduct();
    p.attributes.ageRating = AgeRating{QStringLiteral("12+")};
    ios(p).languageList = QList<QString>{QStringLiteral("English")};
    for (kit::ColorScheme scheme : {kit::ColorScheme::Light, kit::ColorScheme::Dark}) {
        Laid laid = layOut(content(p, phone440()), [&](kit::Environment &env) { env.colorScheme = scheme; });
        laid.tap("info.Age Rating");
        laid.tap("info.Languages");
        // At scale 1 a pixel matches a point, so frames from the layout can be used directly as
        // image coordinates.
        const QImage image = kit::renderHost(*laid.host, 1, Qt::transparent);
        const IOSPalette palette = scheme == kit::ColorScheme::Dark ? IOSPalette::dark() : IOSPalette::light();
        // The fixed-advance engine draws boxes: sample the middle of each text.
        auto colourAt = [&](const QString &tag, int index) {
            const QRectF r = laid.all(tag).value(index);
            return image.pixelColor(int(r.left() + 2), int(r.center().y()));
        };
        // A titled line's text is secondary; an untitled line's text primary.
        const QList<QRectF> texts = laid.all("detail.text");
        ASSERT_EQ(texts.size(), 2);
        // Index 0 is the languages line and 1 the age rating, because the languages row stands
        // higher on the page; the order of the taps does not matter.
        EXPECT_EQ(colourAt("detail.text", 0).rgb(), palette.primaryText.rgb()) << int(scheme);
        EXPECT_NE(colourAt("detail.text", 1).rgb(), palette.primaryText.rgb()) << int(scheme);
        EXPECT_EQ(laid.texts("detail.title"), QStringList{QStringLiteral("12+")});
    }
}

TEST(PageInformationTest, RowsOpenInsideTheirAnimation)
{
    Product p = bareProduct();
    QList<kit::Animation> animations;
    PageContent page = content(p, phone440());
    Laid laid = layOut(page);
    // The host's own handler is kept and called from the replacement. Without that the change
    // would be recorded but its animation not started.
    auto startAnimation = laid.host->stateStore().onAnimatedChange;
    laid.host->stateStore().onAnimatedChange = [&](const kit::Animation &animation) {
        animations.append(animation);
        // The handler may be unset, and calling an empty std::function throws.
        if (startAnimation)
            startAnimation(animation);
    };
    EXPECT_TRUE(laid.tap("info.Compatibility"));
    EXPECT_TRUE(laid.has("info.Compatibility.detail"));
    // One tap has to produce a single animated change, however many parts of the row it affects.
    ASSERT_EQ(animations.size(), 1);
    EXPECT_EQ(animations[0].curve, kit::Curve::EaseInOut);
    EXPECT_DOUBLE_EQ(animations[0].duration, 0.2);
}

// The opened row's detail block fades in over the row's animation instead of
// standing there at once (the rows below move down meanwhile).
TEST(PageInformationTest, OpenedDetailFadesIn)
{
    // Declared before the layout so that it outlives the host, which is given a pointer to it.
    kit::ManualClock clock;
    // Static rendering is switched off, since the fade can be seen only on a host that animates.
    Laid laid = layOut(content(bareProduct(), phone440()), [](kit::Environment &env) { env.staticRendering = false; });
    laid.host->setClock(&clock);
    // The time is set before the tap, so the 0.2-second animation starts at 5 and the pictures at
    // 5.1 and 5.2 show its middle and its end.
    clock.set(5);
    ASSERT_TRUE(laid.tap("info.Compatibility"));
    const QRectF detail = laid.frame("info.Compatibility.detail");
    ASSERT_FALSE(detail.isEmpty());
    // Moves the clock, renders the whole host and cuts out the detail block. toAlignedRect()
    // rounds outwards to whole pixels, so no edge of the block is lost.
    const auto pictureAt = [&](double time) {
        clock.set(time);
        return kit::renderHost(*laid.host, 1, Qt::white).copy(detail.toAlignedRect());
    };
    // The two pictures are taken in the order written, so the clock moves forwards only.
    const QImage half = pictureAt(5 + 0.1), after = pictureAt(5 + 0.2);
    // The darkest pixel of the finished block, at half the time, is half as dark.
    QPoint darkest;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (qGray(after.pixel(x, y)) < qGray(after.pixel(darkest)))
                darkest = QPoint(x, y);
    // Ink is the distance from the white background, so half the opacity means half the ink.
    const int ink = 255 - qGray(after.pixel(darkest));
    // With too little ink, the 10 percent tolerance below would shrink to a few grey levels. At
    // full black it is 127.5 ± 25.5.
    ASSERT_GT(ink, 100);
    EXPECT_NEAR(255 - qGray(half.pixel(darkest)), ink * 0.5, ink * 0.1);
}

// Above the default size a value too long for the line beside its title goes
// under it, from the row's leading edge and wrapping across its width, so
// neither is cut; a row that fits stays one line. At the default size the
// row keeps its one line and cuts the value.
TEST(PageInformationTest, LongValueGoesUnderItsTitleAboveLarge)
{
    Product p = bareProduct();
    ios(p).copyright = QStringLiteral("© 2019–2024 Nordlicht Software GmbH und alle Partner weltweit");
    const auto at = [&p](IOSTextSize size) {
        return layOut(content(p, phone440()), [size](kit::Environment &env) { PageEnvironment::setIOSTextSize(env, size); });
    };

    const Laid large = at(IOSTextSize());
    // At the default size the long value must not change the row's fixed height.
    EXPECT_DOUBLE_EQ(large.frame("info.Copyright").height(), InformationRow::height);
    // Starting to the right of the 20-point margin shows that the value is still beside the title.
    EXPECT_GT(large.frame("info.Copyright.value").left(), 20);

    for (const IOSTextSize size : {IOSTextSize::xLarge, IOSTextSize::xxxLarge}) {
        const Laid laid = at(size);
        const QRectF row = laid.frame("info.Copyright"), value = laid.frame("info.Copyright.value");
        // One line of text is taken to be as high as its font size, as the test engine draws it.
        const double line = size.pointSize(IOSTextStyle::subheadline);
        EXPECT_DOUBLE_EQ(value.left(), row.left()) << qPrintable(size.rawValue());
        // The value has to start below the upper padding and a whole title line.
        EXPECT_GE(value.top(), row.top() + InformationRow::stackedPadding + line) << qPrintable(size.rawValue());
        // More than one and a half lines means that there are at least two.
        EXPECT_GT(value.height(), 1.5 * line) << "wraps rather than cuts at " << qPrintable(size.rawValue());
        EXPECT_NEAR(row.bottom() - value.bottom(), InformationRow::stackedPadding, 1e-6) << qPrintable(size.rawValue());
        // The compatibility row with its short value stays at the normal height, so stacking is
        // decided row by row.
        EXPECT_DOUBLE_EQ(laid.frame("info.Compatibility").height(), InformationRow::height) << qPrintable(size.rawValue());
    }
}

TEST(PageInformationTest, OneLineFitForTitleValueAndChevron)
{
    const struct {
        const char *name;
        // Title and value need 32 between them (10 + 12 + 10). A chevron adds its width and
        // another 10, so 100 + 32 + 140 + 30 = 302 no longer fits into 280. A chevron of 0 adds no
        // gap, and a sum equal to the room still fits.
        double title, value, chevron;
        bool fits;
    } cases[] = {
        {"short pair", 100, 100, 0, true},             // 100 + 10 + 12 + 10 + 100 = 232
        {"exactly the room", 100, 148, 0, true},       // 280
        {"with its chevron", 100, 100, 20, true},      // 262
        {"chevron tips it over", 100, 140, 20, false}, // 302
        {"one point over", 100, 149, 0, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(InformationRow::fitsOneLine(280, c.title, c.value, c.chevron), c.fits) << c.name;
}
