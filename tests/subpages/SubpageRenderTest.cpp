#include "catalog/StoreAPI.h"
#include "catalog/StoreConfig.h"
#include "devices/DeviceCatalog.h"
#include "devices/MediaResolver.h"
#include "kit/Animation.h"
#include "kit/Host.h"
#include "kit/Render.h"
#include "kit/text/TextNode.h"
#include "page/ImageCache.h"
#include "productpage/ProductPageView.h"
#include "resources/Resources.h"
#include "subpages/SubpageView.h"

#include "AwaitTask.h"
#include "DemoStoreProcess.h"
#include "SubpageFixture.h"

#include <QDir>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace SubpageFixture;

namespace {

constexpr double scale = 2;

struct Opener {
    Subpage page;
    const char *name;
    // The tag of what the product page's section offers to tap, German and English.
    const char *german, *english;
};

const Opener openers[] = {
    {Subpage::versionHistory, "versions", "chevron.Neue Funktionen", "chevron.What\u2019s New"},
    {Subpage::privacy, "privacy", "chevron.App-Datenschutz", "chevron.App Privacy"},
    {Subpage::reviews, "reviews", "chevron.Bewertungen & Rezensionen", "chevron.Ratings & Reviews"},
    {Subpage::developer, "developer", "developerRow", "developerRow"},
};

// The whole product page on one screen, as the canvas shows it, with a
// manual clock so the sub-page's slide can be run to its end.
struct Screen {
    kit::ManualClock clock;
    std::unique_ptr<Laid> laid;
    QSizeF size;

    Screen(const Product &product, const DeviceConfiguration &config, kit::ColorScheme scheme)
    {
        const ProductPageView page(product, MediaResolver::resolve(product, config, QStringLiteral("default/default")), false);
        size = page.metrics().screen();
        Options options;
        options.scheme = scheme;
        options.realFonts = true;
        options.still = false;
        laid = std::make_unique<Laid>([page] { return page.body(); }, kit::Proposal::of(size), options);
        laid->host->setClock(&clock);
    }
    void settle()
    {
        clock.advance(1);
        laid->relayout();
    }
    // Scrolls the topmost scroll view under the screen's middle.
    void scrollBy(double points)
    {
        laid->host->scroll(QPointF(size.width() / 2, size.height() / 2), QPointF(0, points));
        laid->host->settleScrolls();
        settle();
    }
    bool open(const QString &tag, const QString &layer = QStringLiteral("page.subpage"))
    {
        return openWhere([&] { return laid->has(tag) ? std::optional(laid->frame(tag)) : std::nullopt; }, layer);
    }
    // Scrolls what `where` finds to the screen's middle and taps it; whether
    // the layer it should open came up.
    bool openWhere(const std::function<std::optional<QRectF>()> &where, const QString &layer)
    {
        const std::optional<QRectF> before = where();
        if (!before)
            return false;
        scrollBy(before->center().y() - size.height() / 2);
        const std::optional<QRectF> target = where();
        if (!target)
            return false;
        const bool taken = laid->host->tap(target->center());
        laid->relayout();
        settle();
        return taken && laid->has(layer);
    }
    QImage render() { return kit::renderHost(*laid->host, scale, Qt::magenta); }

    // The open sub-page from its top to its end: the first screen whole, then
    // the rows each further scroll brings in between the bars; only the
    // sub-page's own columns (on the Mac the sidebar beside it stays out).
    QImage wholeSubpage()
    {
        QImage first = render();
        const auto offset = [&] { return laid->frame(QStringLiteral("subpage.column")).top() * -1; };
        const QRectF bar = laid->frame(QStringLiteral("subpage.bar"));
        const QRectF tabs = laid->frame(QStringLiteral("tabbar.bar"));
        // The window between the sub-page's bar and the tab bar (at the
        // bottom on phones, at the top of the unfolded Duo).
        double top = bar.bottom();
        double bottom = size.height();
        if (tabs.center().y() > size.height() / 2)
            bottom = tabs.top() - 8;
        else
            top = std::max(top, tabs.bottom() + 8);
        QList<QImage> bands{first.copy(0, 0, first.width(), int(bottom * scale))};
        double shownTo = offset() + bottom;
        for (int guard = 0; guard < 100; ++guard) {
            const double before = offset();
            scrollBy(bottom - top);
            const double now = offset();
            if (now <= before)
                break;
            const QImage screen = render();
            const double from = shownTo - now;
            bands.append(screen.copy(0, int(from * scale), screen.width(), int((bottom - from) * scale)));
            shownTo = now + bottom;
        }
        int height = 0;
        for (const QImage &band : bands)
            height += band.height();
        QImage whole(first.width(), height, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&whole);
        int y = 0;
        for (const QImage &band : bands) {
            painter.drawImage(0, y, band);
            y += band.height();
        }
        painter.end();
        const QRectF sheet = laid->frame(QStringLiteral("subpage"));
        return whole.copy(int(sheet.left() * scale), 0, int(sheet.width() * scale), whole.height());
    }
};

// The frame of the Mac page's section link that reads `label`.
std::optional<QRectF> macLink(const kit::Placed &root, const QString &label)
{
    std::optional<QRectF> found;
    const std::function<void(const kit::Placed &)> walk = [&](const kit::Placed &p) {
        if (found)
            return;
        if (p.node->hasTag(QStringLiteral("mac.section.link"))) {
            const std::function<bool(const kit::Placed &)> reads = [&](const kit::Placed &q) {
                if (auto *t = dynamic_cast<const kit::TextNode *>(q.node); t && t->plainText() == label)
                    return true;
                return std::any_of(q.children.begin(), q.children.end(), reads);
            };
            if (reads(p))
                found = p.frame;
            return;
        }
        for (const kit::Placed &child : p.children)
            walk(child);
    };
    if (root.node)
        walk(root);
    return found;
}

QString pictureName(const char *device, const char *page, kit::ColorScheme scheme)
{
    return QStringLiteral("vitrolan-subpage-%1-%2-%3")
        .arg(QLatin1String(device), QLatin1String(page),
             scheme == kit::ColorScheme::Dark ? QStringLiteral("dark") : QStringLiteral("light"));
}

// Runs the open sub-page's own loads and then every image load to their end.
void waitForLoads(Screen &screen, Subpage page, const QString &lastCard, const std::string &name)
{
    Laid &laid = *screen.laid;
    if (page == Subpage::reviews)
        ASSERT_TRUE(laid.waitUntil([&] { return laid.has(lastCard) && !laid.has(QStringLiteral("reviews.spinner")); })) << name;
    if (page == Subpage::developer)
        ASSERT_TRUE(laid.waitUntil([&] { return !laid.has(QStringLiteral("developer.spinner")); })) << name;
    ASSERT_TRUE(laid.waitUntil([] { return ImageCache::shared().loadsRunning() == 0; })) << name;
    laid.host->invalidate();
    screen.settle();
}

void savePictures(Screen &screen, const QString &name)
{
    const QImage shot = screen.render();
    ASSERT_EQ(shot.size(), (screen.size * scale).toSize());
    EXPECT_TRUE(shot.save(QDir::temp().filePath(name + QStringLiteral(".png"))));
    const QImage whole = screen.wholeSubpage();
    EXPECT_GE(whole.height(), shot.height() / 2);
    EXPECT_TRUE(whole.save(QDir::temp().filePath(name + QStringLiteral("-whole.png"))));
}

Product fetched(const char *id, const char *storefront, const char *language)
{
    const auto answer = awaitTask(StoreAPI::fetchProduct(QString::fromLatin1(id), QString::fromLatin1(storefront), std::nullopt,
                                                         QString::fromLatin1(language)));
    return answer && answer->ok() ? answer->value() : Product{};
}

} // namespace

// Each sub-page opened on the scrolling product page from its section, for
// the iPhone (English) and the unfolded Duo (German) in light and dark, with
// the demo store's data and every image loaded. The pictures are written to
// the temporary folder for a look by eye.
TEST(SubpageRender, EverySubpageOnPhoneAndUnfoldedDuo)
{
    ASSERT_TRUE(Resources::registerFonts());
    DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY));
    ASSERT_FALSE(store.base().isEmpty());
    StoreConfig::setCatalogBase(QUrl(store.base()));
    StoreConfig::setSearchBase(QUrl(store.base()));

    struct Device {
        const char *name;
        DeviceConfiguration config;
        const char *storefront;
        const char *language;
    };
    const Device devices[] = {
        {"iphone", {DeviceCatalog::models(DeviceFamily::iPhone).first(), DeviceOrientation::portrait, false}, "us", "en-US"},
        {"duo-open", duo(true), "de", "de-DE"},
    };
    for (const Device &device : devices) {
        const auto fetched =
            awaitTask(StoreAPI::fetchProduct(QStringLiteral("1663500001"), QString::fromLatin1(device.storefront), std::nullopt,
                                             QString::fromLatin1(device.language)));
        ASSERT_TRUE(fetched && fetched->ok());
        const Product product = fetched->value();
        const bool german = StoreStrings::forProduct(product).german();
        for (const kit::ColorScheme scheme : {kit::ColorScheme::Light, kit::ColorScheme::Dark}) {
            for (const Opener &opener : openers) {
                const QString name =
                    QStringLiteral("vitrolan-subpage-%1-%2-%3")
                        .arg(QLatin1String(device.name), QLatin1String(opener.name),
                             scheme == kit::ColorScheme::Dark ? QStringLiteral("dark") : QStringLiteral("light"));
                Screen screen(product, device.config, scheme);
                ASSERT_TRUE(screen.open(QString::fromUtf8(german ? opener.german : opener.english))) << name.toStdString();
                ASSERT_NO_FATAL_FAILURE(waitForLoads(screen, opener.page, QStringLiteral("reviews.card.44"), name.toStdString()));
                const Laid &laid = *screen.laid;
                if (opener.page == Subpage::developer) {
                    // Nordlicht Studio's iOS apps; the Mac apps stay off the phone pages.
                    for (const char *id : {"1663500001", "1663500004", "1663500005"})
                        EXPECT_TRUE(laid.has(QStringLiteral("developer.row.") + QLatin1String(id))) << id;
                    for (const char *id : {"1663500002", "1663500006"})
                        EXPECT_FALSE(laid.has(QStringLiteral("developer.row.") + QLatin1String(id))) << id;
                }
                savePictures(screen, name);
            }
        }
    }
    StoreConfig::setCatalogBase({});
    StoreConfig::setSearchBase({});
}

// The shell's other bars, drawn alone with a version history: the iPad's
// navigation bar with its smaller button and the Mac's slim window bar over
// the page area right of the store's sidebar.
TEST(SubpageRender, ShellOnIPadAndMac)
{
    ASSERT_TRUE(Resources::registerFonts());
    Product p = product(true);
    QList<VersionInfo> history;
    for (int i = 0; i < 3; ++i) {
        VersionInfo v;
        v.versionDisplay = QStringLiteral("2.%1").arg(3 - i);
        v.releaseNotes = QStringLiteral("Verbesserungen und Fehlerbehebungen.");
        v.releaseDate = QStringLiteral("2026-0%1-15").arg(7 + i);
        history.append(v);
    }
    ios(p).versionHistory = history;
    for (const auto &[name, family] : {std::pair{"ipad", pad()}, std::pair{"mac", mac()}}) {
        // A copy the lambda below can take: clang 14 cannot capture a structured binding.
        const DeviceConfiguration config = family;
        for (const kit::ColorScheme scheme : {kit::ColorScheme::Light, kit::ColorScheme::Dark}) {
            const PageMetrics m = metrics(config);
            Options options;
            options.scheme = scheme;
            options.realFonts = true;
            Laid laid(
                [=] {
                    return SubpageView{Subpage::versionHistory, data(p, config), m, {}}.view();
                },
                kit::Proposal::of(QSizeF(m.width(), m.screen().height())), options);
            const QImage image = kit::renderHost(*laid.host, 1, Qt::magenta);
            ASSERT_EQ(image.size(), QSize(int(m.width()), int(m.screen().height())));
            EXPECT_TRUE(image.save(QDir::temp().filePath(QStringLiteral("vitrolan-subpage-%1-shell-%2.png")
                                                             .arg(QLatin1String(name), scheme == kit::ColorScheme::Dark
                                                                                           ? QStringLiteral("dark")
                                                                                           : QStringLiteral("light")))));
        }
    }
}

// Each sub-page opened from the iPad page (German, from its section titles)
// and from the Mac store window (English, from its section links), and the
// Mac gallery, in light and dark with the demo store's data and every image
// loaded; the pictures go to the temporary folder for a look by eye. The
// shell sits where each family puts it: the whole iPad screen with the
// 38-point button 8 in and T + 4 down and the title in the content; on the
// Mac the page area beside the sidebar under the 52-point bar, on the Mac
// page background.
TEST(SubpageRender, EverySubpageOnIPadAndMac)
{
    ASSERT_TRUE(Resources::registerFonts());
    DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY));
    ASSERT_FALSE(store.base().isEmpty());
    StoreConfig::setCatalogBase(QUrl(store.base()));
    StoreConfig::setSearchBase(QUrl(store.base()));

    const Product lumenote = fetched("1663500001", "de", "de-DE");
    ASSERT_FALSE(lumenote.id.isEmpty());
    const struct {
        Subpage page;
        const char *name, *tag;
    } padOpeners[] = {
        {Subpage::versionHistory, "versions", "ipad.whatsNew.title"},
        {Subpage::privacy, "privacy", "ipad.privacy.title"},
        {Subpage::reviews, "reviews", "ipad.ratings.title"},
        {Subpage::developer, "developer", "ipad.developer"},
    };
    for (const kit::ColorScheme scheme : {kit::ColorScheme::Light, kit::ColorScheme::Dark}) {
        for (const auto &opener : padOpeners) {
            const QString name = pictureName("ipad", opener.name, scheme);
            Screen screen(lumenote, pad(), scheme);
            ASSERT_TRUE(screen.open(QString::fromLatin1(opener.tag))) << name.toStdString();
            ASSERT_NO_FATAL_FAILURE(waitForLoads(screen, opener.page, QStringLiteral("reviews.card.44"), name.toStdString()));
            const Laid &laid = *screen.laid;
            EXPECT_EQ(laid.frame(QStringLiteral("subpage")), QRectF(0, 0, 1032, 1376)) << name.toStdString();
            EXPECT_EQ(laid.frame(QStringLiteral("subpage.back")), QRectF(8, 24 + 4, 38, 38)) << name.toStdString();
            EXPECT_TRUE(laid.has(QStringLiteral("subpage.title"))) << name.toStdString();
            if (opener.page == Subpage::developer)
                EXPECT_TRUE(laid.has(QStringLiteral("developer.row.1663500001"))) << "the iPad apps list the iPad app";
            savePictures(screen, name);
        }
    }

    const Product gezeiten = fetched("1663500007", "us", "en-US");
    ASSERT_FALSE(gezeiten.id.isEmpty());
    const DeviceConfiguration window = mac();
    const struct {
        Subpage page;
        const char *name, *link;
    } macOpeners[] = {
        {Subpage::versionHistory, "versions", "Version History"},
        {Subpage::privacy, "privacy", "See Details"},
        {Subpage::reviews, "reviews", "See All"},
        {Subpage::developer, "developer", nullptr},
    };
    for (const kit::ColorScheme scheme : {kit::ColorScheme::Light, kit::ColorScheme::Dark}) {
        const QColor background = scheme == kit::ColorScheme::Dark ? QColor(37, 36, 34) : QColor(255, 255, 255);
        for (const auto &opener : macOpeners) {
            const QString name = pictureName("mac", opener.name, scheme);
            Screen screen(gezeiten, window, scheme);
            const QString mac = QStringLiteral("mac.subpage");
            if (opener.link)
                ASSERT_TRUE(
                    screen.openWhere([&] { return macLink(screen.laid->host->placed(), QString::fromLatin1(opener.link)); }, mac))
                    << name.toStdString();
            else
                ASSERT_TRUE(screen.open(QStringLiteral("mac.description.developer"), mac)) << name.toStdString();
            ASSERT_NO_FATAL_FAILURE(waitForLoads(screen, opener.page, QStringLiteral("reviews.card.8"), name.toStdString()));
            const Laid &laid = *screen.laid;
            EXPECT_EQ(laid.frame(mac), QRectF(220, 0, 1060, 800)) << name.toStdString();
            EXPECT_EQ(laid.frame(QStringLiteral("subpage.bar")), QRectF(220, 0, 1060, 52)) << name.toStdString();
            EXPECT_FALSE(laid.has(QStringLiteral("mac.topBar"))) << name.toStdString();
            if (opener.page == Subpage::developer)
                EXPECT_TRUE(laid.has(QStringLiteral("developer.row.1663500006"))) << "the Mac apps list the Mac-only app";
            // The right margin of the page area shows the Mac page background.
            EXPECT_EQ(screen.render().pixelColor(int((1280 - 4) * scale), int(400 * scale)), background) << name.toStdString();
            savePictures(screen, name);
        }
        const QString name = pictureName("mac", "gallery", scheme);
        Screen screen(gezeiten, window, scheme);
        ASSERT_TRUE(screen.open(QStringLiteral("mac.tile"), QStringLiteral("mac.gallery"))) << name.toStdString();
        ASSERT_NO_FATAL_FAILURE(waitForLoads(screen, Subpage::versionHistory, {}, name.toStdString()));
        EXPECT_EQ(screen.laid->frame(QStringLiteral("mac.gallery")), QRectF(220, 0, 1060, 800));
        EXPECT_TRUE(screen.render().save(QDir::temp().filePath(name + QStringLiteral(".png"))));
    }
    StoreConfig::setCatalogBase({});
    StoreConfig::setSearchBase({});
}
