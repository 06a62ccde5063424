#include "subpages/VersionHistoryPage.h"

#include "SubpageFixture.h"

#include <gtest/gtest.h>

using namespace SubpageFixture;

namespace {

VersionInfo version(std::optional<QString> number, std::optional<QString> notes, std::optional<QString> date,
                    std::optional<QString> timestamp = std::nullopt)
{
    VersionInfo v;
    v.versionDisplay = number;
    v.releaseNotes = notes;
    v.releaseDate = date;
    v.releaseTimestamp = timestamp;
    return v;
}

// The clock the relative dates are measured from, for one test.
struct FixedNow {
    explicit FixedNow(const QDateTime &now)
    {
        StoreStrings::setClockForTesting([now] { return now; });
    }
    ~FixedNow() { StoreStrings::setClockForTesting({}); }
};

const QDateTime now(QDate(2026, 12, 17), QTime(12, 0), Qt::UTC);

Product withHistory(QList<VersionInfo> history, bool german = false)
{
    Product p = product(german);
    ios(p).versionHistory = history;
    return p;
}

} // namespace

TEST(VersionHistory, RowsAndDates)
{
    const FixedNow clock(now);
    const QList<VersionInfo> history{
        // Three days old by its time stamp: relative.
        version(QStringLiteral("3.2"), QStringLiteral("Faster"), QStringLiteral("2000-01-01"),
                QStringLiteral("2026-12-14T12:00:00Z")),
        // No time stamp: the day, over 30 days old: absolute.
        version(QStringLiteral("3.1"), QStringLiteral(""), QStringLiteral("2026-10-27")),
        // A time stamp with fractional seconds is not taken; the day is.
        version(QStringLiteral("3.0"), std::nullopt, QStringLiteral("2026-09-15"), QStringLiteral("2026-12-16T12:00:00.5Z")),
        // Nothing parses: no date at all.
        version(std::nullopt, QStringLiteral("Old"), QStringLiteral("15.09.2026"), QStringLiteral("yesterday")),
    };
    using Row = VersionHistoryPage::Row;
    EXPECT_EQ(VersionHistoryPage::rows(data(withHistory(history), phone440())),
              (QList<Row>{{QStringLiteral("3.2"), QStringLiteral("3 days ago"), QStringLiteral("Faster"), true},
                          {QStringLiteral("3.1"), QStringLiteral("10/27/26"), std::nullopt, true},
                          {QStringLiteral("3.0"), QStringLiteral("09/15/26"), std::nullopt, true},
                          {QString(), std::nullopt, QStringLiteral("Old"), false}}));
    const QList<Row> german = VersionHistoryPage::rows(data(withHistory(history, true), phone440()));
    ASSERT_EQ(german.size(), 4);
    EXPECT_EQ(german[0].date, QStringLiteral("vor 3 Tagen"));
    EXPECT_EQ(german[1].date, QStringLiteral("27.10.26"));

    // Single entry: no separator. No platform or no history: no rows.
    EXPECT_EQ(VersionHistoryPage::rows(data(withHistory({history[1]}), phone440())).first().separator, false);
    EXPECT_TRUE(VersionHistoryPage::rows(data(product(), phone440())).isEmpty());
    Product noPlatform = product();
    noPlatform.attributes.platformAttributes.clear();
    EXPECT_TRUE(VersionHistoryPage::rows(data(noPlatform, phone440())).isEmpty());
}

TEST(VersionHistory, RowFrames)
{
    const FixedNow clock(now);
    const QList<VersionInfo> history{
        version(QStringLiteral("3.2"), QStringLiteral("Faster"), QStringLiteral("2026-12-08")),
        version(QStringLiteral("3.1"), std::nullopt, QStringLiteral("bad")),
    };
    for (const DeviceConfiguration &config : {phone440(), duo(true), mac()}) {
        const PageMetrics m = metrics(config);
        const double margin = m.margin();
        const double width = m.width();
        Laid laid([=] { return VersionHistoryPage{data(withHistory(history), config), m}.view(); }, Laid::width(width));
        // Row 0: 14 above, the 17-point headline, 6, one 15-point line of notes (plus its 0.15 line spacing), 14 below.
        const QRectF row0 = laid.frame(QStringLiteral("version.row.0"));
        EXPECT_EQ(row0.left(), margin);
        EXPECT_EQ(row0.width(), width - 2 * margin);
        const QRectF number = laid.frame(QStringLiteral("version.number"));
        EXPECT_EQ(number.top(), row0.top() + 14);
        EXPECT_EQ(number.height(), 17);
        const QRectF notes = laid.frame(QStringLiteral("version.notes"));
        EXPECT_EQ(notes.top(), number.bottom() + 6);
        EXPECT_EQ(notes.width(), width - 2 * margin);
        EXPECT_EQ(row0.bottom(), notes.bottom() + 14);
        // The date at the trailing edge, on the version's baseline.
        const QRectF date = laid.frame(QStringLiteral("version.date"));
        EXPECT_EQ(date.right(), width - margin);
        EXPECT_EQ(date.bottom() - 0.2 * 15, number.bottom() - 0.2 * 17);
        // The hairline: 0.5 high, the row's full width, centred on its bottom edge.
        EXPECT_EQ(laid.frame(QStringLiteral("version.separator")), QRectF(margin, row0.bottom() - 0.25, width - 2 * margin, 0.5));
        // Row 1: no notes, no date, no separator.
        const QRectF row1 = laid.frame(QStringLiteral("version.row.1"));
        EXPECT_EQ(row1.top(), row0.bottom());
        EXPECT_EQ(row1.height(), 14 + 17 + 14);
    }
}

// Notes longer than three lines fold behind the more label; unfolding one
// leaves the others folded.
TEST(VersionHistory, NotesFoldToThreeLines)
{
    const QString longNotes = QString(40, QLatin1Char('x')) + QStringLiteral("\n\n\n") + QString(4000, QLatin1Char('y'));
    const QList<VersionInfo> history{version(QStringLiteral("2"), longNotes, std::nullopt),
                                     version(QStringLiteral("1"), longNotes, std::nullopt)};
    Laid laid(
        [=] {
            return VersionHistoryPage{data(withHistory(history, true), phone440()), metrics(phone440())}.view();
        },
        Laid::width(440));
    const double folded = laid.frame(QStringLiteral("version.notes")).height();
    // Three 15-point lines with 0.15 × 15 between them.
    EXPECT_NEAR(folded, 3 * 15 + 2 * 0.15 * 15, 0.01);
    ASSERT_TRUE(laid.has(QStringLiteral("clamped.more")));
    EXPECT_TRUE(laid.tap(QStringLiteral("clamped.more")));
    EXPECT_GT(laid.frame(QStringLiteral("version.row.0")).height(), 14 + 17 + 6 + folded + 14 + 1);
    // The only more label left is the second row's.
    ASSERT_TRUE(laid.has(QStringLiteral("clamped.more")));
    EXPECT_TRUE(laid.frame(QStringLiteral("version.row.1")).contains(laid.frame(QStringLiteral("clamped.more"))));
}
