#include "devices/DeviceCatalog.h"
#include "devices/MediaResolver.h"
#include "kit/Host.h"
#include "kit/Render.h"
#include "page/IOSTextSize.h"
#include "page/PageEnvironment.h"
#include "page/StoreStrings.h"
#include "page/Subpage.h"
#include "productpage/ProductPageView.h"
#include "subpages/SubpageView.h"

#include "CaseName.h"
#include "DemoProducts.h"
#include "DumpDiff.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// The placed tree of every page family and sub-page, compared line by line
// with a reviewed dump in dumps/: a change of layout shows as a diff of these
// files in review, and one that nobody meant to make fails here.
//
// The pages are laid out as the render tool lays them out (full length, no
// pictures loaded, the real fonts the program carries), from the demo store's
// products. With VITROLAN_UPDATE_LAYOUT_DUMPS set the test writes the dumps
// afresh instead of comparing (scripts/update-layout-dumps.sh).
//
// Each case runs in a process of its own, as CTest runs them and as the
// render tool lays out one page a process: some text widths (the app's size
// in the carousel and the information) come out a fraction of a point apart
// after other pages were measured in the same process, so all cases in one
// run of the binary differ from the dumps.

enum class Screen { phone440, phone375, duoOpen, pad1032, mac };

// Outside the anonymous namespace: gtest prints it by its name (CaseName.h).
struct DumpCase {
    const char *name; // also the dump's file name
    const char *description;
    DemoPageCase product;
    Screen screen;
    IOSTextSize textSize;
    std::optional<Subpage> subpage;
};

namespace {

const DemoPageCase demoGerman{"1663500001", "de", "de-DE"};
const DemoPageCase demoEnglish{"1663500001", "us", "en-US"};
const DemoPageCase longTexts{"1663500008", "de", "de-DE"};
const DemoPageCase macApp{"1663500002", "de", "de-DE"};

const std::vector<DumpCase> kCases = {
    {"iphone440_large", "iPhone 440 pt, text size large, demo app in German", demoGerman, Screen::phone440, IOSTextSize::large,
     std::nullopt},
    {"iphone375_xxxLarge", "iPhone 375 pt, text size xxxLarge, long-text app in German", longTexts, Screen::phone375,
     IOSTextSize::xxxLarge, std::nullopt},
    {"duo_open", "Duo unfolded, text size large, demo app in English", demoEnglish, Screen::duoOpen, IOSTextSize::large,
     std::nullopt},
    {"ipad1032", "iPad 1032 pt, text size large, demo app in German", demoGerman, Screen::pad1032, IOSTextSize::large,
     std::nullopt},
    {"mac_window", "Mac store window, full length, Mac app in German", macApp, Screen::mac, IOSTextSize::large, std::nullopt},
    {"subpage_versionHistory", "version history on the iPhone 440 pt, demo app in German", demoGerman, Screen::phone440,
     IOSTextSize::large, Subpage::versionHistory},
    {"subpage_privacy", "privacy details on the iPhone 440 pt, demo app in German", demoGerman, Screen::phone440,
     IOSTextSize::large, Subpage::privacy},
    {"subpage_reviews", "ratings and reviews (none loaded) on the iPhone 440 pt, demo app in German", demoGerman,
     Screen::phone440, IOSTextSize::large, Subpage::reviews},
    {"subpage_developer", "developer page (no apps loaded) on the iPhone 440 pt, demo app in German", demoGerman,
     Screen::phone440, IOSTextSize::large, Subpage::developer},
};

// The first model of the family whose portrait screen is `width` points wide.
std::optional<DeviceConfiguration> ofWidth(DeviceFamily family, double width)
{
    for (const DeviceModel &model : DeviceCatalog::models(family)) {
        const DeviceConfiguration config{model, DeviceOrientation::portrait, false};
        if (config.screen().width() == width)
            return config;
    }
    return std::nullopt;
}

std::optional<DeviceConfiguration> configuration(Screen screen)
{
    switch (screen) {
    case Screen::phone440:
        return ofWidth(DeviceFamily::iPhone, 440);
    case Screen::phone375:
        return ofWidth(DeviceFamily::iPhone, 375);
    case Screen::duoOpen:
        return DeviceConfiguration{DeviceCatalog::duoModel(), DeviceOrientation::portrait, true};
    case Screen::pad1032:
        return ofWidth(DeviceFamily::iPad, 1032);
    case Screen::mac:
        return DeviceConfiguration{DeviceCatalog::macModel(), DeviceOrientation::portrait, false};
    }
    return std::nullopt;
}

// The case's page laid out as a still, full length, and its tree dump under
// a line that says what it shows.
QString dumpOf(const DumpCase &c, const Product &product, const DeviceConfiguration &config)
{
    const ProductPageView page(product, MediaResolver::resolve(product, config, QStringLiteral("default/default")), true);
    kit::Environment env;
    env.colorScheme = kit::ColorScheme::Light;
    PageEnvironment::setIOSTextSize(env, c.textSize);
    const kit::View view = c.subpage ? SubpageView::pageView(*c.subpage, page.data(), page.metrics()) : page.body();
    const double width = c.subpage ? page.metrics().width() : config.screen().width();
    kit::Host host([view] { return view; });
    kit::layoutStill(host, kit::Proposal{kit::ProposedLength::definite(width), kit::ProposedLength::unspecified()}, env);
    return QStringLiteral("# ") + QLatin1String(c.description) + QLatin1Char('\n') + host.treeDump();
}

QString dumpPath(const DumpCase &c)
{
    return QStringLiteral(VITROLAN_LAYOUT_DUMPS_DIR "/") + QLatin1String(c.name) + QStringLiteral(".txt");
}

bool updating()
{
    return !qEnvironmentVariableIsEmpty("VITROLAN_UPDATE_LAYOUT_DUMPS");
}

class LayoutDumpTest : public ::testing::TestWithParam<DumpCase> {
protected:
    static void SetUpTestSuite()
    {
        // Release dates are shown relative to today ("vor 4 Wochen"): the
        // dumps are laid out on one fixed day, or they would change with
        // the calendar.
        StoreStrings::setClockForTesting([] { return QDateTime(QDate(2026, 12, 18), QTime(12, 0), Qt::UTC); });
        std::vector<DemoPageCase> wanted;
        for (const DumpCase &c : kCases)
            wanted.push_back(c.product);
        products = std::make_unique<DemoProducts>(QStringLiteral(VITROLAN_DEMO_STORE_BINARY), wanted);
    }
    static void TearDownTestSuite()
    {
        products.reset();
        StoreStrings::setClockForTesting({});
    }

    static std::unique_ptr<DemoProducts> products;
};

std::unique_ptr<DemoProducts> LayoutDumpTest::products;

} // namespace

TEST_P(LayoutDumpTest, MatchesTheReviewedDump)
{
    const DumpCase &c = GetParam();
    const std::optional<Product> product = products->need(c.product);
    ASSERT_TRUE(product);
    const std::optional<DeviceConfiguration> config = configuration(c.screen);
    ASSERT_TRUE(config) << "no device of this size in the device catalog";
    const QString dump = dumpOf(c, *product, *config);
    const QString path = dumpPath(c);

    if (updating()) {
        QSaveFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << path.toStdString();
        out.write(dump.toUtf8());
        ASSERT_TRUE(out.commit()) << path.toStdString() << ": " << out.errorString().toStdString();
        return;
    }

    QFile reviewed(path);
    ASSERT_TRUE(reviewed.open(QIODevice::ReadOnly))
        << path.toStdString() << " is missing; scripts/update-layout-dumps.sh writes it";
    const QString expected = QString::fromUtf8(reviewed.readAll());
    const QString difference = DumpDiff::firstDifference(expected, dump);
    if (difference.isEmpty())
        return;
    // The whole new dump beside the reviewed one, for a full diff.
    const QString actualPath =
        QDir::temp().filePath(QStringLiteral("vitrolan-layout-") + QLatin1String(c.name) + QStringLiteral(".txt"));
    QSaveFile actual(actualPath);
    if (actual.open(QIODevice::WriteOnly)) {
        actual.write(dump.toUtf8());
        actual.commit();
    }
    ADD_FAILURE() << "the layout differs from the reviewed dump " << path.toStdString() << ", " << difference.toStdString()
                  << "whole diff: diff -u " << path.toStdString() << ' ' << actualPath.toStdString()
                  << "\nif the change is meant: scripts/update-layout-dumps.sh, then review the diff of the dumps";
}

INSTANTIATE_TEST_SUITE_P(Pages, LayoutDumpTest, ::testing::ValuesIn(kCases), CaseName());
