/*
 * Checks the symbol table from lookup to pixels. Names are first resolved without drawing; then
 * the codepoint stored for each known name is compared with the glyph that the icon font itself
 * picks for its icon name. The remaining tests render symbols and read the image back, measuring
 * ink by alpha, the direction of a gradient and the extent of the drawing against its layout
 * frame. Tests that need glyphs register the fonts themselves, so each can run alone and in any
 * order.
 */
#include "kit/text/SymbolTable.h"
#include "kit/Host.h"
#include "kit/Render.h"
#include "kit/View.h"
#include "kit/text/FontCache.h"

#include "resources/Resources.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace kit;

namespace {

// Every symbol name the pages, widgets and menus draw.
const char *const kUsedNames[] = {
    "app.badge.checkmark",
    "appletv",
    "applewatch",
    "arcade.stick",
    "arcade.stick.console.fill",
    "arrow.uturn.down.circle.fill",
    "bag",
    "battery.100",
    "cellularbars",
    "chart.bar",
    "checkmark.circle",
    "checkmark.circle.fill",
    "checkmark.seal",
    "chevron.down",
    "chevron.left",
    "chevron.right",
    "chevron.up.chevron.down",
    "circle.dotted",
    "circle.lefthalf.filled",
    "clock",
    "creditcard",
    "doc.text.image.fill",
    "ellipsis.circle",
    "exclamationmark.triangle",
    "exclamationmark.triangle.fill",
    "eye",
    "gamecontroller",
    "gamecontroller.fill",
    "gearshape",
    "globe",
    "hammer",
    "hand.raised.fill",
    "heart",
    "heart.circle.fill",
    "heart.fill",
    "hourglass",
    "info.circle",
    "ipad",
    "iphone",
    "laurel.leading",
    "laurel.trailing",
    "location",
    "macbook",
    "magnifyingglass",
    "moon",
    "number",
    "paintbrush.pointed",
    "paperplane",
    "pause.fill",
    "person.3.fill",
    "person.badge.shield.checkmark",
    "person.crop.circle",
    "person.crop.circle.badge.plus",
    "person.crop.circle.badge.xmark",
    "person.crop.circle.fill",
    "person.crop.square",
    "person.text.rectangle",
    "photo.on.rectangle",
    "play.fill",
    "questionmark.circle",
    "rectangle",
    "rectangle.split.2x1",
    "rectangle.split.3x1",
    "rectangle.split.3x1.fill",
    "rotate.left",
    "safari",
    "sidebar.trailing",
    "square.and.arrow.down",
    "square.and.arrow.up",
    "square.and.pencil",
    "square.grid.2x2",
    "square.stack.3d.up.fill",
    "star",
    "star.fill",
    "star.leadinghalf.filled",
    "sun.max",
    "tvos",
    "visionpro",
    "wifi",
    "xmark",
    "xmark.circle",
    "xmark.circle.fill",
};

// Ink pixels (alpha above a quarter) of an image.
int ink(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 64 ? 1 : 0;
    return count;
}

} // namespace

TEST(SymbolTable, KnowsEveryNameThePagesUse)
{
    // Kept in one local list so that begin() and end() further down belong to the same container.
    const QStringList known = knownSymbolNames();
    // EXPECT rather than ASSERT, so one run reports every missing name.
    for (const char *name : kUsedNames)
        EXPECT_TRUE(findSymbol(QString::fromLatin1(name)) != nullptr) << name;
    EXPECT_EQ(findSymbol(QStringLiteral("no.such.symbol")), nullptr);
    // The set drops repeats, so a name listed twice makes it smaller than the list.
    EXPECT_EQ(known.size(), QSet<QString>(known.begin(), known.end()).size()) << "duplicate names";
}

TEST(SymbolTable, EachCodepointIsTheNamedIconGlyph)
{
    // Has to succeed first: with the family missing, Qt would substitute another font and the
    // glyph indexes would mean nothing.
    ASSERT_TRUE(Resources::registerFonts());
    // The icon font maps its own names to glyphs by ligature; the codepoint in
    // the table must give the same glyph, or the wrong icon is drawn.
    QFont font(Resources::symbolFamily());
    font.setPixelSize(24);
    const QRawFont raw = FontCache::symbols(24);
    for (const QString &name : knownSymbolNames()) {
        const SymbolGlyph *g = findSymbol(name);
        QTextLayout layout(QString::fromLatin1(g->iconName), font);
        // glyphRuns() has something to return only after a line was created between beginLayout()
        // and endLayout().
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        // A second run would mean that part of the name came from another font. Both ASSERTs also
        // guard the [0] accesses below.
        ASSERT_EQ(runs.size(), 1) << g->iconName;
        // Without a ligature, a four-letter name would shape to four glyphs instead of one.
        ASSERT_EQ(runs[0].glyphIndexes().size(), 1) << g->iconName << " is not a ligature of the icon font";
        // fromUcs4 also handles codepoints above 0xFFFF, which take two UTF-16 units.
        const QVector<quint32> byCode = raw.glyphIndexesForString(QString::fromUcs4(&g->codepoint, 1));
        // value(0) gives 0 for an empty result, the index of the missing glyph, so an unmapped
        // codepoint fails here instead of reading out of range.
        EXPECT_EQ(byCode.value(0), runs[0].glyphIndexes()[0]) << name.toStdString();
    }
}

TEST(SymbolTable, KnownAndUnknownSymbolsBothDrawInk)
{
    ASSERT_TRUE(Resources::registerFonts());
    // The last name is not in the table, so this also requires a lookup that fails to leave
    // something visible.
    for (const char *name : {"star.fill", "chevron.left", "no.such.symbol"}) {
        const View v = symbol(QString::fromLatin1(name)).font(Font::system(20)).foreground(QColor(Qt::black));
        // The background must be transparent, because ink() counts by alpha and an opaque one
        // would count everywhere.
        const QImage image = renderView(v, Proposal::unspecified(), 2, Environment(), Qt::transparent);
        EXPECT_GT(ink(image), 20) << name;
    }
    // A gradient fill reaches the glyph: the top and bottom of a star differ in colour.
    const View star =
        symbol(QStringLiteral("star.fill"))
            .font(Font::system(40))
            .foreground(Fill::linear({{0, QColor(255, 0, 0)}, {1, QColor(0, 0, 255)}}, UnitPoint::top(), UnitPoint::bottom()));
    const QImage image = renderView(star, Proposal::unspecified(), 1, Environment(), Qt::transparent);
    // Red minus blue of the first and the last row with ink.
    std::vector<int> balance;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Takes the first nearly opaque pixel of a row, skipping soft edges; rows without one
            // add no entry. Pure red gives 255, pure blue -255.
            if (c.alpha() > 200) {
                balance.push_back(c.red() - c.blue());
                break;
            }
        }
    }
    // Also ensures that front() and back() exist.
    ASSERT_GT(balance.size(), 10u);
    // A flat fill would give the same balance at both ends and miss the margin of 40.
    EXPECT_GT(balance.front(), balance.back() + 40);
}

TEST(SymbolTable, EverySymbolDrawsInsideTheBoxItWasLaidOutIn)
{
    // Each symbol alone, with room around its frame: ink outside the frame
    // crowds whatever stands next to it (the laurels beside a badge title).
    ASSERT_TRUE(Resources::registerFonts());
    // At 4 pixels a point, the room is 120 pixels on each side, so overflowing ink stays in the
    // image and can be measured.
    constexpr double size = 34, room = 30, scale = 4;
    for (const QString &name : knownSymbolNames()) {
        // The tag goes on before the padding, so the frame found under it is the symbol's own,
        // without the room.
        const View alone = symbol(name).font(Font::system(size)).foreground(QColor(Qt::black)).tag(QStringLiteral("symbol"));
        Host host([alone] { return alone.padding(room); });
        Environment env;
        env.staticRendering = true;
        host.setEnvironment(env);
        host.layout(Proposal::unspecified());
        const QRectF frame = host.frames().value(QStringLiteral("symbol"));
        const QImage image = renderHost(host, scale, Qt::transparent);
        // Starts null; uniting it with the first inked pixel yields just that pixel, and later
        // ones grow it to the bounding box.
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 64)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << name.toStdString();
        // Back from pixels to points. QRect's width counts both end columns: ink in columns 120 to
        // 255 is 136 wide, giving 30 to 64 points.
        const QRectF drawn(ink.left() / scale, ink.top() / scale, ink.width() / scale, ink.height() / scale);
        // A quarter point for the antialiased edge.
        EXPECT_TRUE(frame.adjusted(-0.25, -0.25, 0.25, 0.25).contains(drawn))
            << name.toStdString() << ": ink " << drawn.left() << ".." << drawn.right() << " x " << drawn.top() << ".."
            << drawn.bottom() << ", frame " << frame.left() << ".." << frame.right() << " x " << frame.top() << ".."
            << frame.bottom();
    }
}
