/*
 * Checks the app icon view and the row that shows another app, from single numbers up to placed
 * frames. The small builders assemble an item from offers and platforms, so a case names only what
 * matters to it. Label choice, least name width and the sharing of room are plain calculations,
 * checked by tables without a layout. Sizes, separators and text shrinking need the view laid out
 * at a fixed size, after which frames are looked up by tag or the placed tree is walked.
 */
#include "page/AppIconView.h"
#include "page/ImageCache.h"
#include "page/ImageRequests.h"
#include "page/OtherAppRow.h"
#include "page/PageEnvironment.h"

#include "WidgetFixture.h"

#include <gtest/gtest.h>

namespace {

// Price and formatted text are independent, so a case can have an amount without the text to show
// for it.
Offer offer(const char *type, std::optional<double> price, std::optional<QString> formatted = std::nullopt)
{
    return Offer{QString::fromLatin1(type), price, formatted};
}

// QMap sorts its keys, so the order in which a case lists its platforms has no effect: "appletv"
// comes before "ios" either way.
RelatedItem app(const QMap<QString, RelatedItem::Attributes::Platform> &platforms,
                std::optional<QString> name = QStringLiteral("Other"))
{
    RelatedItem item;
    item.id = QStringLiteral("2");
    item.attributes = RelatedItem::Attributes{name, std::nullopt, std::nullopt, platforms};
    return item;
}

// The artwork is there in every case, while an empty offer list stands for a platform on which
// nothing is offered.
RelatedItem::Attributes::Platform platform(QList<Offer> offers, std::optional<QString> subtitle = std::nullopt)
{
    RelatedItem::Attributes::Platform p;
    p.artwork = WidgetFixture::artwork(1024, 1024, QStringLiteral("other-icon"));
    p.subtitle = subtitle;
    p.offers = offers;
    return p;
}

} // namespace

TEST(AppIconRowTest, IconCornersAndRequestedWidth)
{
    // Both radii are 0.2237 times the size: 64 × 0.2237 = 14.3168 and 118 × 0.2237 = 26.3966.
    EXPECT_NEAR(AppIconView::cornerRadius(64), 14.3168, 1e-9);
    EXPECT_NEAR(AppIconView::cornerRadius(118), 26.3966, 1e-9);

    // Asked at three times the point size, never wider than the artwork.
    const struct {
        qint64 artworkWidth;
        double size;
        // 64 × 3 = 192 and 118 × 3 = 354 stay below the 1024 of the artwork; in the last case 354
        // exceeds the artwork's 100, so 100 is asked.
        const char *asked;
    } cases[] = {{1024, 64, "/192x192"}, {1024, 118, "/354x354"}, {100, 118, "/100x100"}};
    for (const auto &c : cases) {
        const Artwork art = WidgetFixture::artwork(c.artworkWidth, c.artworkWidth, QStringLiteral("icon-%1").arg(c.artworkWidth));
        // A new collection for each case, so an address found below was asked for by this layout.
        // It is declared before the layout that gets its address, and so is destroyed after it.
        const ImageRequests requests(ImageCache::shared());
        const auto laid = WidgetFixture::layOut(
            [art, c] {
                return AppIconView{art, c.size}.view().tag("icon");
            },
            QSizeF(200, 200), kit::ColorScheme::Light, &requests);
        EXPECT_EQ(laid.frame("icon"), QRectF(0, 0, c.size, c.size));
        // One and the same address must carry both the artwork's own path part and the size; a
        // match of each in different addresses would not count.
        bool found = false;
        for (const QUrl &url : requests.addresses())
            found = found || (url.path().contains(art.url.section('/', 4, 4)) && url.path().contains(c.asked));
        EXPECT_TRUE(found) << c.asked;
    }
}

TEST(AppIconRowTest, PriceLabel)
{
    const struct {
        const char *name;
        RelatedItem item;
        // The language decides only the fallback word; a formatted price is shown as the offer
        // gives it.
        bool german;
        QString label;
    } cases[] = {
        {"no attributes", RelatedItem{}, true, "Laden"},
        {"no attributes, English", RelatedItem{}, false, "Get"},
        {"paid", app({{"ios", platform({offer("buy", 2.99, "2,99 €")})}}), false, "2,99 €"},
        {"free first buy offer wins", app({{"ios", platform({offer("buy", 0, "0 €"), offer("buy", 5, "5 €")})}}), true, "Laden"},
        {"paid without formatted price", app({{"ios", platform({offer("buy", 1.99)})}}), false, "Get"},
        {"other offers before the buy offer", app({{"ios", platform({offer("get", 3, "3 €"), offer("buy", 4, "4 €")})}}), true,
         "4 €"},
        {"only osx", app({{"osx", platform({offer("buy", 9.99, "9,99 €")})}}), true, "9,99 €"},
        {"ios preferred", app({{"appletv", platform({offer("buy", 1, "1 €")})}, {"ios", platform({})}}), false, "Get"},
    };
    // The first "buy" offer decides: with 0 € before 5 € the label is the free word, while a "get"
    // offer at 3 € is passed over for the 4 € one. An "ios" entry without offers still wins over
    // "appletv" at 1 €.
    for (const auto &c : cases)
        EXPECT_EQ(OtherAppRow::priceLabel(c.item, StoreStrings(c.german)), c.label) << c.name;

    EXPECT_EQ(OtherAppRow::platform(app({{"osx", platform({}, QStringLiteral("Mac tool"))}}))->subtitle, "Mac tool");
    // An item without attributes has no platform, so the result must be tested before it is
    // dereferenced.
    EXPECT_FALSE(OtherAppRow::platform(RelatedItem{}));
}

TEST(AppIconRowTest, RowGeometryAndSeparator)
{
    for (const bool last : {false, true}) {
        for (const bool subtitle : {false, true}) {
            const RelatedItem item = app({{"ios", platform({}, subtitle ? std::optional<QString>("Sub") : std::nullopt)}});
            const auto laid = WidgetFixture::layOut(
                [item, last] {
                    return OtherAppRow{item, StoreStrings(true), last}.view();
                },
                QSizeF(393, 300));
            const QRectF row = laid.frame("otherapp.row");
            // The height is the same in all four combinations; the 64-point icon centred at 42
            // leaves 10 points above and below.
            EXPECT_DOUBLE_EQ(row.height(), 84);
            EXPECT_DOUBLE_EQ(row.width(), 393);
            const QRectF icon = laid.frame("otherapp.icon");
            EXPECT_DOUBLE_EQ(icon.width(), 64);
            EXPECT_DOUBLE_EQ(icon.center().y(), 42);
            const QRectF button = laid.frame("otherapp.button");
            EXPECT_DOUBLE_EQ(button.right(), 393);
            EXPECT_GE(button.width(), 74);
            EXPECT_GE(button.height(), 30);
            EXPECT_EQ(laid.all("otherapp.subtitle").isEmpty(), !subtitle);
            if (!subtitle) {
                // Without a subtitle the name stands alone and shares the icon's middle line.
                EXPECT_DOUBLE_EQ(laid.frame("otherapp.name").center().y(), 42);
            }
            const QList<QRectF> separators = laid.all("otherapp.separator");
            if (last) {
                EXPECT_TRUE(separators.isEmpty());
            } else {
                // An assertion that ends the test, because the lines below read the first element.
                ASSERT_EQ(separators.size(), 1);
                // 76 is the icon's width of 64 plus 12. The line runs from 83.5 to 84, inside the
                // row, so it adds no height.
                EXPECT_DOUBLE_EQ(separators[0].left(), 76);
                EXPECT_DOUBLE_EQ(separators[0].right(), 393);
                EXPECT_DOUBLE_EQ(separators[0].bottom(), 84);
                EXPECT_DOUBLE_EQ(separators[0].height(), 0.5);
            }
        }
    }
}

// On a narrow row a five-digit price shrinks (down to half size, never cut)
// before the name beside it loses its first word; at the default size the
// name keeps one line, above it the name may take a second.
TEST(AppIconRowTest, LongPriceShrinksBeforeTheNameDisappears)
{
    const RelatedItem item = app({{"ios", platform({offer("buy", 24999.99, QStringLiteral("24.999,99 €"))},
                                                   QStringLiteral("Seekarten und Lotsenwissen"))}},
                                 QStringLiteral("Lotsenbuch Nordsee und Ostsee"));
    const QString firstWord = QStringLiteral("Lotsenbuch");
    const struct {
        IOSTextSize size;
        size_t maxLines;
    } cases[] = {{IOSTextSize::large, 1}, {IOSTextSize::xxxLarge, 2}};
    for (const auto &c : cases) {
        const IOSTextSize size = c.size;
        const auto laid = WidgetFixture::layOut(
            [item, size] {
                return PageEnvironment::withIOSTextSize(OtherAppRow{item, StoreStrings(true), true}.view(), size);
            },
            QSizeF(296, 300));
        // Without this flag a tree that held no button label would pass, as the checks on it would
        // never run.
        bool labelSeen = false;
        // The flag goes down by value: it holds for everything beneath the button but does not
        // reach the button's siblings. A failed ASSERT leaves only the current call, and the other
        // branches are still walked.
        const std::function<void(const kit::Placed &, bool)> walk = [&](const kit::Placed &p, bool inButton) {
            inButton = inButton || p.node->hasTag(QStringLiteral("otherapp.button"));
            if (p.node->hasTag(QStringLiteral("otherapp.name")) && p.text) {
                ASSERT_LE(p.text->lines.size(), c.maxLines) << qPrintable(size.rawValue());
                EXPECT_TRUE(p.text->lines[0].text().startsWith(firstWord)) << qPrintable(p.text->lines[0].text());
            }
            if (inButton && p.text) {
                labelSeen = true;
                // The two checks belong together: a scale below 1 shows that the price shrank, and
                // no truncation that shrinking was enough.
                EXPECT_FALSE(p.text->truncated) << qPrintable(size.rawValue());
                EXPECT_LT(p.text->scale, 1) << qPrintable(size.rawValue());
            }
            for (const kit::Placed &child : p.children)
                walk(child, inButton);
        };
        walk(laid.host->placed(), false);
        EXPECT_TRUE(labelSeen);
    }
}

// The least room of the name's column: the first word, with the ellipsis of
// a cut one-line name after it.
TEST(AppIconRowTest, NameKeepsRoomForItsFirstWord)
{
    // At 10 per character the widths can be counted: "Farbfächer" is 100, and the ellipsis makes
    // it 110. "Nachtwächterkalender" is a single word of 20 characters, so no ellipsis is added to
    // its 200. "Kart" would need 40 and gets the minimum instead.
    const auto tenEach = [](QStringView text) { return 10.0 * double(text.size()); };
    const struct {
        const char *name;
        bool oneLine;
        double least;
    } cases[] = {
        {"Farbfächer Pro", true, 110},  // "Farbfächer" and "…"
        {"Farbfächer Pro", false, 100}, // on two lines the rest wraps
        {"Nachtwächterkalender", true, 200}, {"Kart", true, OtherAppRow::nameMinWidth}, {"", true, OtherAppRow::nameMinWidth},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(OtherAppRow::nameLeastWidth(QString::fromUtf8(c.name), tenEach, c.oneLine), c.least) << c.name;
}

// A crowded row: the capsule's label shrinks to half size first, then the
// name down to three quarters, then the capsule narrows to its least width
// (its label cut), and only then does the name shrink further.
TEST(AppIconRowTest, CrowdedRowSharesItsRoom)
{
    // Name and capsule together fill the room, with no gap counted. At 180 the name gets 180 - 80
    // = 100 of its 120; at 170 it gets 90, which is three quarters. At 166 it keeps 90 and the
    // capsule takes 76; at 160 the capsule stops at 74 and leaves 86. At 100 only 26 would be
    // left, so the least scale holds and the two exceed the room. An empty name keeps scale 1,
    // without a division by its zero width.
    const struct {
        double room, name, capsuleHalf;
        double nameScale, capsule;
    } cases[] = {
        {200, 100, 80, 1, 80},                           // both fit
        {180, 120, 80, 100.0 / 120, 80},                 // the name shrinks to fit beside the half-size capsule
        {170, 120, 80, 0.75, 80},                        // exactly at three quarters
        {166, 120, 80, 0.75, 76},                        // then the capsule narrows
        {160, 120, 80, 86.0 / 120, 74},                  // at its least width the name shrinks on
        {100, 120, 80, OtherAppRow::nameLeastScale, 74}, // never below half size
        {200, 0, 80, 1, 80},
    };
    for (const auto &c : cases) {
        const OtherAppRow::Share share = OtherAppRow::share(c.room, c.name, c.capsuleHalf);
        EXPECT_DOUBLE_EQ(share.nameScale, c.nameScale) << c.room;
        EXPECT_DOUBLE_EQ(share.capsuleWidth, c.capsule) << c.room;
    }
}
