/*
 * Checks three small conversions with tables of cases: an artwork template into an image address,
 * a text into a web address, and the release fields of a version into a date. In each of them an
 * empty optional is the answer for unusable input, so the tests compare presence first and the
 * value after that. The date cases depend on the local time zone of the machine, the others do
 * not.
 */
#include "catalog/Artwork.h"
#include "CaseName.h"
#include "catalog/VersionInfo.h"
#include "catalog/WebAddress.h"

#include <QTimeZone>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The expected addresses show that {c} becomes "bb", while {w}, {h} and {f} take the width, the
// height and the format.
const QString tpl = QStringLiteral("https://is1.example/image/thumb/a/{w}x{h}{c}.{f}");

// An expected value of std::nullopt means that urlFor must refuse the input and give no address.
struct UrlCase {
    const char *name;
    QString urlTemplate;
    qint64 width;
    qint64 height;
    double requested;
    QString format;
    std::optional<QString> expected;
};

class ArtworkUrl : public ::testing::TestWithParam<UrlCase> {};

TEST_P(ArtworkUrl, FillsTemplate)
{
    const UrlCase &c = GetParam();
    const Artwork artwork{c.urlTemplate, c.width, c.height, std::nullopt};
    const auto url = artwork.urlFor(c.requested, c.format);
    // Returns here because there is no expected text to compare. The streamed url is evaluated
    // only when the check fails, which is just when it holds a value.
    if (!c.expected) {
        EXPECT_FALSE(url) << url->toString().toStdString();
        return;
    }
    ASSERT_TRUE(url);
    EXPECT_EQ(url->toString(), *c.expected);
}

// Neither value can be brought into range like 0 or -40, which become width 1. NaN compares false
// with any number, so a simple range check can let it through.
const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// The height follows from the width used, which is at most the artwork's own: a request for 5000
// on 1242 x 2688 stays at 1242 x 2688. For width 5 of 10 x 20 the height is 10, and the doubled
// {c}{c} gives "bbbb". An artwork side of 0 or less gives no address, and neither does a filled
// template that is not http or https with a host.
INSTANTIATE_TEST_SUITE_P(
    Artwork, ArtworkUrl,
    ::testing::Values(
        // 1242 x 2688 at 600: 1298.55... rounds up to 1299.
        UrlCase{"ScreenshotAt600", tpl, 1242, 2688, 600, QStringLiteral("jpg"),
                QStringLiteral("https://is1.example/image/thumb/a/600x1299bb.jpg")},
        UrlCase{"IconAt128", tpl, 1024, 1024, 128, QStringLiteral("png"),
                QStringLiteral("https://is1.example/image/thumb/a/128x128bb.png")},
        UrlCase{"WiderThanArtworkGivesOwnSize", tpl, 1242, 2688, 5000, QStringLiteral("png"),
                QStringLiteral("https://is1.example/image/thumb/a/1242x2688bb.png")},
        // Requested width 0 or less asks for width 1: 2688/1242 = 2.16 -> 2.
        UrlCase{"ZeroWidthAsksForOne", tpl, 1242, 2688, 0, QStringLiteral("png"),
                QStringLiteral("https://is1.example/image/thumb/a/1x2bb.png")},
        UrlCase{"NegativeWidthAsksForOne", tpl, 1242, 2688, -40, QStringLiteral("png"),
                QStringLiteral("https://is1.example/image/thumb/a/1x2bb.png")},
        // 3 x 2 at width 1: h = 0.666.. -> 1; at 2 of 4 x 1: h = 0.5 -> 1 (halves away from zero).
        UrlCase{"HalfRoundsAwayFromZero", tpl, 4, 1, 2, QStringLiteral("png"),
                QStringLiteral("https://is1.example/image/thumb/a/2x1bb.png")},
        UrlCase{"EveryPlaceholderReplaced", QStringLiteral("https://x.example/{w}/{w}-{h}{c}{c}.{f}?f={f}"), 10, 20, 5,
                QStringLiteral("webp"), QStringLiteral("https://x.example/5/5-10bbbb.webp?f=webp")},
        UrlCase{"ArtworkOfWidthZero", tpl, 0, 100, 100, QStringLiteral("png"), std::nullopt},
        UrlCase{"ArtworkOfHeightZero", tpl, 100, 0, 100, QStringLiteral("png"), std::nullopt},
        UrlCase{"ArtworkOfNegativeWidth", tpl, -5, 100, 100, QStringLiteral("png"), std::nullopt},
        UrlCase{"InfiniteRequest", tpl, 100, 100, inf, QStringLiteral("png"), std::nullopt},
        UrlCase{"NaNRequest", tpl, 100, 100, nan, QStringLiteral("png"), std::nullopt},
        UrlCase{"FileScheme", QStringLiteral("file:///etc/{w}x{h}.{f}"), 10, 10, 10, QStringLiteral("png"), std::nullopt},
        UrlCase{"DataScheme", QStringLiteral("data:image/png;base64,{w}"), 10, 10, 10, QStringLiteral("png"), std::nullopt},
        UrlCase{"RelativeTemplate", QStringLiteral("/image/{w}x{h}.{f}"), 10, 10, 10, QStringLiteral("png"), std::nullopt},
        UrlCase{"HttpWithoutHost", QStringLiteral("http:///{w}.{f}"), 10, 10, 10, QStringLiteral("png"), std::nullopt}),
    CaseName());

TEST(WebAddress, OnlyHttpAndHttpsWithHost)
{
    // Scheme and host are both required: "https:relative" has no host, and "//x.example/a" has no
    // scheme.
    const struct {
        QString text;
        bool usable;
    } cases[] = {
        {QStringLiteral("https://apps.example/app/id1"), true},
        {QStringLiteral("http://127.0.0.1:8080/a?b=c"), true},
        {QStringLiteral("ftp://x.example/a"), false},
        {QStringLiteral("file:///etc/passwd"), false},
        {QStringLiteral("javascript:alert(1)"), false},
        {QStringLiteral("mailto:a@b.example"), false},
        {QStringLiteral("https:relative"), false},
        {QStringLiteral("//x.example/a"), false},
        {QStringLiteral("https://x.example/a b"), false}, // not an address in strict parsing
        {QStringLiteral(""), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(webAddress(c.text).has_value(), c.usable) << c.text.toStdString();
}

TEST(VersionInfoDate, TimestampFirstThenDay)
{
    // A plain day stands for its start in local time, so the expected value is built in local time
    // as well and the test holds in other zones.
    const QDateTime localMidnight(QDate(2024, 1, 9), QTime(0, 0), Qt::LocalTime);
    // A usable timestamp wins over the day: 18:00 at +02:00 is 16:00 UTC, and the day in 2023 is
    // ignored. A timestamp without a zone or with fractional seconds counts as unusable, and the
    // day takes its place. Month 13 is no day, so nothing is left.
    const struct {
        const char *name;
        std::optional<QString> timestamp;
        std::optional<QString> day;
        std::optional<QDateTime> expected;
    } cases[] = {
        {"Timestamp", QStringLiteral("2024-01-09T18:00:00Z"), std::nullopt,
         QDateTime(QDate(2024, 1, 9), QTime(18, 0), QTimeZone::utc())},
        {"TimestampWithOffset", QStringLiteral("2024-01-09T18:00:00+02:00"), QStringLiteral("2023-01-01"),
         QDateTime(QDate(2024, 1, 9), QTime(16, 0), QTimeZone::utc())},
        {"FractionalSecondsFallBackToDay", QStringLiteral("2024-01-09T18:00:00.5Z"), QStringLiteral("2024-01-09"), localMidnight},
        {"NoZoneFallsBackToDay", QStringLiteral("2024-01-09T18:00:00"), QStringLiteral("2024-01-09"), localMidnight},
        {"DayOnly", std::nullopt, QStringLiteral("2024-01-09"), localMidnight},
        {"UnparsableDay", QStringLiteral("gestern"), QStringLiteral("2024-13-40"), std::nullopt},
        {"Neither", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        VersionInfo version;
        version.releaseTimestamp = c.timestamp;
        version.releaseDate = c.day;
        const auto date = version.date();
        // Must come before the comparison below, which reads c.expected whenever date is set.
        ASSERT_EQ(date.has_value(), c.expected.has_value()) << c.name;
        if (date) {
            // Milliseconds since the epoch compare the instant, so date() may express it in
            // whatever zone it likes.
            EXPECT_EQ(date->toMSecsSinceEpoch(), c.expected->toMSecsSinceEpoch()) << c.name;
        }
    }
}

} // namespace
