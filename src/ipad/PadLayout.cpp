/*
 * Works out the figures and orders of the iPad page without drawing anything. The functions keep
 * no state: they take page data, measures or counts and return plain values, so they can be called
 * in any order. A few build on one another: moreByColumns() is gridRows() with two columns,
 * orderedFamilies() ranks by the name from familyName(), and categoryColumns() tries out widths
 * from categoryCellWidth(). Sizes taken from artworks or counts may be zero, so divisors are
 * checked or raised to one where they come from such input.
 */
#include "ipad/PadLayout.h"

#include "page/WidgetStyle.h"

#include <algorithm>
#include <cmath>

namespace PadLayout {

using WidgetStyle::sane;

QList<Section> sections(const PageData &data)
{
    // The list is built in display order, so an optional section must be appended at its own place
    // and not gathered at the end.
    QList<Section> out{Section::hero, Section::heroSeparator, Section::infoRow, Section::infoSeparator};
    if (data.latestVersion())
        out.append(Section::whatsNew);
    out.append({Section::previewTitle, Section::screenshots, Section::deviceRow, Section::deviceSeparator, Section::description,
                Section::ratings, Section::privacy, Section::accessibility, Section::information});
    if (data.product().attributes.familyShareEnabledDate)
        out.append(Section::supports);
    if (!data.otherApps().isEmpty())
        out.append(Section::moreBy);
    return out;
}

double spaceAbove(Section section, bool whatsNewShown)
{
    switch (section) {
    case Section::hero:
    case Section::infoRow:
    case Section::infoSeparator:
        return 0;
    case Section::heroSeparator:
        return 26;
    case Section::whatsNew:
        return 19;
    case Section::previewTitle:
        return whatsNewShown ? 46 : 22;
    case Section::screenshots:
        return 14;
    case Section::deviceRow:
        return 18;
    case Section::deviceSeparator:
        return 24;
    case Section::description:
        return 20;
    case Section::ratings:
        return 60;
    case Section::privacy:
    case Section::accessibility:
    case Section::information:
    case Section::supports:
    case Section::moreBy:
        return 50;
    }
    // Reached only by a value outside the enum. With no default case, the compiler can warn when a
    // new section has no space set.
    return 0;
}

std::optional<Artwork> banner(const PageData &data)
{
    std::optional<Artwork> art = data.banner();
    if (art && (art->width <= 0 || art->height <= 0))
        return std::nullopt;
    return art;
}

BannerGeometry bannerGeometry(const PageMetrics &metrics, const Artwork &banner)
{
    BannerGeometry g;
    g.boxWidth = sane(metrics.width());
    // The box covers the status bar and one point more: 0.258 W on the iPad.
    g.boxHeight = sane(metrics.bannerImageHeight() + metrics.topInset() + 1);
    // Without a usable size the image height stays 0, which also avoids dividing by zero.
    if (banner.width > 0 && banner.height > 0)
        g.imageHeight = sane(g.boxWidth * double(banner.height) / double(banner.width));
    // Puts the image's centre at 0.559 of the box height. For a box of 200 and an image of 300 the
    // top is 111.8 - 150 = -38.2, so 38.2 points are cut off above and 61.8 below.
    g.imageTop = 0.559 * g.boxHeight - 0.5 * g.imageHeight;
    return g;
}

QSizeF tileSize(qint64 w, qint64 h, const PadMeasures &measures, QSizeF screen)
{
    // The artwork's own proportions win. Failing that, the screen's longer side over its shorter
    // one is used, so a screen passed in landscape still counts as portrait; failing both, the
    // tile stays square.
    double aspect = 1; // height over width
    if (w > 0 && h > 0)
        aspect = double(h) / double(w);
    else if (const double sw = std::min(screen.width(), screen.height()), sh = std::max(screen.width(), screen.height());
             sw > 0 && std::isfinite(sh))
        aspect = sh / sw;
    const bool wide = measures.width >= 1100;
    const int perWidth = aspect >= 1 ? (wide ? 6 : 4) : (wide ? 3 : 2);
    // The gaps come off before the division. At W = 1024 the inner width is 934: four portrait
    // tiles get (934 - 60) / 4 = 218.5 points each, two landscape ones (934 - 20) / 2 = 457.
    const double width = sane((measures.innerWidth - PadMeasures::gridGap * (perWidth - 1)) / perWidth);
    return {width, sane(width * aspect)};
}

QString familyName(DeviceFamily family)
{
    switch (family) {
    case DeviceFamily::iPhone:
    case DeviceFamily::duo:
        return QStringLiteral("iPhone");
    case DeviceFamily::iPad:
        return QStringLiteral("iPad");
    case DeviceFamily::mac:
        return QStringLiteral("Mac");
    }
    return QStringLiteral("iPhone");
}

QList<PageData::Family> orderedFamilies(const QList<PageData::Family> &families, DeviceFamily current)
{
    // The current family occurs twice in this list, but indexOf() finds the first place. With the
    // iPad current, iPad ranks 0, iPhone 1 and Mac 3.
    const QStringList order{familyName(current),
                            QStringLiteral("iPhone"),
                            QStringLiteral("iPad"),
                            QStringLiteral("Mac"),
                            QStringLiteral("Apple Watch"),
                            QStringLiteral("Apple TV"),
                            QStringLiteral("Apple Vision Pro")};
    const auto rank = [&order](const PageData::Family &family) {
        const qsizetype at = order.indexOf(family.name);
        // Any rank beyond the list's last index would do; unknown names share it and so keep their
        // given order among themselves.
        return at < 0 ? 99 : int(at);
    };
    QList<PageData::Family> sorted = families;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&rank](const PageData::Family &a, const PageData::Family &b) { return rank(a) < rank(b); });
    return sorted;
}

QList<QList<int>> gridRows(int count, int columns)
{
    QList<QList<int>> rows;
    // A step of 0 would keep the loop from ever ending. Five cells in two columns give [0, 1], [2,
    // 3], [4]; a count of 0 gives no rows.
    const int perRow = std::max(1, columns);
    for (int start = 0; start < count; start += perRow) {
        QList<int> row;
        for (int i = start; i < std::min(count, start + perRow); ++i)
            row.append(i);
        rows.append(row);
    }
    return rows;
}

QList<QList<int>> moreByColumns(int count)
{
    return gridRows(count, 2);
}

int privacyCardRows(const QList<PrivacyInfo::PrivacyType> &types, const QList<int> &columns)
{
    int rows = 0;
    for (qsizetype i = 0; i < types.size(); ++i) {
        const qsizetype categories = types[i].dataCategories ? types[i].dataCategories->size() : 0;
        const int across = std::max(1, columns.value(i, 3));
        // Division rounded up: seven categories three across need (7 + 2) / 3 = 3 rows. A type
        // without categories needs none.
        rows = std::max(rows, int((categories + across - 1) / across));
    }
    return rows;
}

double categoryCellWidth(double inner, int columns, double gap)
{
    // Columns have one gap fewer than their number: 300 points in three columns with gaps of 12
    // leave (300 - 24) / 3 = 92 each. The column count must be at least 1.
    return std::max(0.0, (inner - (columns - 1) * gap) / columns);
}

int categoryColumns(const QList<double> &widths, double inner, double gap, int most)
{
    // Layout arithmetic in floating point: a name that fits exactly must not
    // count as too wide.
    constexpr double tolerance = 0.01;
    // Tries the largest count first, as cells widen with fewer columns. With 300 points, gaps of
    // 12 and a widest name of 100, three columns (92) fail and two (144) fit. One column is
    // returned untested, even if a name is wider than that.
    for (int columns = most; columns > 1; --columns) {
        const double cell = categoryCellWidth(inner, columns, gap);
        if (std::all_of(widths.begin(), widths.end(), [cell](double w) { return w <= cell + tolerance; }))
            return columns;
    }
    return 1;
}

} // namespace PadLayout
