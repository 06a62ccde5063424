// View kit: layout of a product-page-like tree of about 500 nodes, and painting
// a 440 x 956-point viewport at 2x against the floor of a bare fill of the
// same image. Targets: layout under 1 ms; painting within 4x of the floor.
// Then the whole page at 3x in 512-row bands on 1, 2 and 4 threads at once,
// as a still render paints it ahead of its encoder, and once on one thread
// from an empty glyph cache, as a still render meets it.
#include "kit/Host.h"
#include "kit/Render.h"
#include "kit/View.h"
#include "kit/paint/Blur.h"
#include "kit/paint/ShadowCache.h"
#include "kit/text/GlyphCache.h"

#include "resources/Resources.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace kit;

namespace {

const QColor kBlue(0, 122, 255);
const QColor kGrey = rgb(60, 60, 67, 0.6);

View separator()
{
    return color(rgb(60, 60, 67, 0.29)).frame(std::nullopt, 0.5).padding(Edge::Leading, 20);
}

View sectionTitle(const QString &title)
{
    return hstack(6,
                  {text(title).font(Font::system(22, Weight::Bold)),
                   symbol(QStringLiteral("chevron.right")).font(Font::system(18, Weight::Semibold)).foreground(kGrey), spacer()})
        .padding(Edge::Horizontal, 20);
}

View infoRow(int i)
{
    return vstack(0, {hstack({text(QStringLiteral("Größe %1").arg(i)).foreground(kGrey), spacer(),
                              text(QStringLiteral("%1 MB").arg(20 + i))})
                          .font(Font::system(15))
                          .padding(Edge::Vertical, 10),
                      separator()})
        .padding(Edge::Horizontal, 20);
}

View reviewCard(int i)
{
    return vstack(
               HAlign::Leading, 6,
               {
                   hstack({text(QStringLiteral("Sehr gut %1").arg(i)).font(Font::system(15, Weight::Semibold)), spacer(),
                           text(QStringLiteral("12.03.")).foreground(kGrey)}),
                   hstack(2, {symbol(QStringLiteral("star.fill")), symbol(QStringLiteral("star.fill")),
                              symbol(QStringLiteral("star.fill")), symbol(QStringLiteral("star.fill")),
                              symbol(QStringLiteral("star"))})
                       .font(Font::system(11))
                       .foreground(kBlue),
                   text(QStringLiteral(
                            "Die App macht genau, was sie soll, und sieht dabei gut aus. Nur der Export könnte schneller sein."))
                       .font(Font::system(15))
                       .lineLimit(4),
               })
        .padding(16)
        .frame(300, 180, Alignment::topLeading())
        .background(fill(Shape::roundedRectangle(12, CornerStyle::Continuous), QColor(242, 242, 247)));
}

View productPage()
{
    std::vector<View> sections;
    sections.push_back(color(QColor(255, 149, 0)).frame(std::nullopt, 118));
    sections.push_back(hstack(VAlign::Top, 16,
                              {
                                  fill(Shape::roundedRectangle(26, CornerStyle::Continuous), QColor(255, 59, 48)).frame(118, 118),
                                  vstack(HAlign::Leading, 0,
                                         {
                                             text(QStringLiteral("Vitrolan Fotoalbum"))
                                                 .font(Font::system(23, Weight::Medium))
                                                 .lineLimit(3)
                                                 .fixedSize(Axis::Vertical),
                                             text(QStringLiteral("Bilder ordnen")).font(Font::system(15)).foreground(kGrey),
                                             spacer(),
                                             text(QStringLiteral("Laden"))
                                                 .font(Font::system(15, Weight::Semibold))
                                                 .foreground(QColor(Qt::white))
                                                 .padding(Edge::Horizontal, 20)
                                                 .frame(FlexFrame{.minWidth = 74, .minHeight = 32})
                                                 .background(fill(Shape::capsule(CornerStyle::Continuous), kBlue)),
                                         })
                                      .frame(std::nullopt, 118, Alignment::topLeading()),
                                  spacer(),
                              })
                           .padding(Edge::Horizontal, 20));
    sections.push_back(separator().padding(Edge::Top, 17));
    std::vector<View> screenshots;
    for (int i = 0; i < 6; ++i)
        screenshots.push_back(
            fill(Shape::roundedRectangle(20, CornerStyle::Continuous), QColor(30 * i, 100, 200)).frame(230, 500));
    sections.push_back(sectionTitle(QStringLiteral("Vorschau")).padding(Edge::Top, 22));
    sections.push_back(
        scrollView(Axis::Horizontal, hstack(12, screenshots).padding(Edge::Horizontal, 20)).padding(Edge::Top, 14));
    sections.push_back(
        text(QStringLiteral(
                 "Ordnet Fotos nach Orten und Tagen, zeigt sie auf einer Karte und teilt ganze Alben mit einem Fingertipp. "
                 "Alles bleibt auf dem Gerät, nichts geht an fremde Server."))
            .font(Font::system(15))
            .lineSpacing(2.25)
            .lineLimit(3)
            .padding(Edge::Horizontal, 20)
            .padding(Edge::Top, 12));
    std::vector<View> reviews;
    for (int i = 0; i < 8; ++i)
        reviews.push_back(reviewCard(i));
    sections.push_back(sectionTitle(QStringLiteral("Bewertungen")).padding(Edge::Top, 70));
    sections.push_back(scrollView(Axis::Horizontal, hstack(12, reviews).padding(Edge::Horizontal, 20)));
    sections.push_back(sectionTitle(QStringLiteral("Informationen")).padding(Edge::Top, 38));
    for (int i = 0; i < 14; ++i)
        sections.push_back(infoRow(i));
    sections.push_back(color(Qt::transparent).frame(std::nullopt, 120));
    return scrollView(Axis::Vertical, vstack(HAlign::Leading, 0, sections).frame(440, std::nullopt, Alignment::leading()))
        .background(QColor(Qt::white));
}

void resetCaches(const Node &node)
{
    node.resetCache();
    for (const NodePtr &child : node.children)
        resetCaches(*child);
}

// Measure and place only, on a tree already evaluated (no rebuild, no state pass).
void BM_LayoutOnly(benchmark::State &state)
{
    Resources::registerFonts();
    Host host(productPage);
    const Node &root = *host.layout(QSizeF(440, 956)).node;
    for (auto _ : state) {
        resetCaches(root);
        const QSizeF size = root.measure(Proposal::of(440, 956));
        Placed placed = placeNode(root, QRectF(QPointF(0, 0), size));
        benchmark::DoNotOptimize(placed.frame);
    }
}
BENCHMARK(BM_LayoutOnly)->Unit(benchmark::kMicrosecond);

// A full evaluation: build the tree, resolve identity and environment, measure and place.
void BM_LayoutProductPage(benchmark::State &state)
{
    Resources::registerFonts();
    Host host(productPage);
    int nodes = 0;
    for (auto _ : state) {
        host.invalidate();
        const Placed &placed = host.layout(QSizeF(440, 956));
        benchmark::DoNotOptimize(placed.frame);
        std::function<int(const Placed &)> count = [&](const Placed &p) {
            int n = 1;
            for (const Placed &c : p.children)
                n += count(c);
            return n;
        };
        if (nodes == 0)
            nodes = count(placed);
    }
    state.counters["placed_nodes"] = nodes;
}
BENCHMARK(BM_LayoutProductPage)->Unit(benchmark::kMicrosecond);

void BM_PaintViewport2x(benchmark::State &state)
{
    Resources::registerFonts();
    Host host(productPage);
    host.layout(QSizeF(440, 956));
    QImage image(880, 1912, QImage::Format_ARGB32_Premultiplied);
    // No clearing between runs: the page's opaque background covers every
    // pixel, as it does in a redraw, so a separate fill would count the floor twice.
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(2, 2);
        host.paint(painter, QRectF(0, 0, 440, 956));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintViewport2x)->Unit(benchmark::kMicrosecond);

// The floor: filling the same 880 x 1912 image with a bare painter.
void BM_BareFill2x(benchmark::State &state)
{
    QImage image(880, 1912, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BareFill2x)->Unit(benchmark::kMicrosecond);

// A device hull's drop shadow as a tile draws it at every repaint: the
// silhouette of a 440 x 956-pt phone at 2 px per point with the blur's room
// around it, sigma 20 px (radius 20 pt). Arg 0 blurs it each time, arg 1
// asks the shadow cache, which finds the same silhouette after the first.
void BM_HullShadow2x(benchmark::State &state)
{
    QImage silhouette(880 + 128, 1912 + 128, QImage::Format_ARGB32_Premultiplied);
    silhouette.fill(Qt::transparent);
    {
        QPainter painter(&silhouette);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::black);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(64, 64, 880, 1912), 110, 110);
    }
    const bool cached = state.range(0) == 1;
    kit::ShadowCache::instance().clear();
    for (auto _ : state) {
        QImage shadow = silhouette;
        if (cached) {
            shadow = kit::ShadowCache::instance().blurred(silhouette, 20);
        } else {
            kit::gaussianBlur(shadow, 20);
        }
        benchmark::DoNotOptimize(shadow.constBits());
    }
    kit::ShadowCache::instance().clear();
}
BENCHMARK(BM_HullShadow2x)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Band painting at 3x in 512-row bands, as a still render paints.
constexpr double kBandScale = 3;
constexpr int kBandRows = 512;

// The product page laid out at its full length for a still picture.
std::unique_ptr<Host> stillPage()
{
    Resources::registerFonts();
    auto host = std::make_unique<Host>(productPage);
    layoutStill(*host, Proposal{ProposedLength::definite(440), ProposedLength::unspecified()}, Environment());
    return host;
}

// A band buffer, touched once outside the timing.
QImage bandBuffer(int width)
{
    QImage buffer(width, kBandRows, QImage::Format_ARGB32_Premultiplied);
    buffer.fill(Qt::white);
    return buffer;
}

// Paints the band at `top` of a picture of `size` into `buffer`'s memory (the
// last band may be shorter).
void paintBandInto(Host &host, QImage &buffer, int top, QSize size)
{
    QImage view(buffer.bits(), size.width(), std::min(kBandRows, size.height() - top), buffer.bytesPerLine(), buffer.format());
    paintBand(host, view, top, kBandScale, Qt::white);
}

// The page at its full length, 3x, in 512-row bands shared out to
// `range(0)` painters, each with one band buffer reused band after band.
void BM_PaintPageBands3x(benchmark::State &state)
{
    const std::unique_ptr<Host> host = stillPage();
    const QSize size = pictureSize(*host, kBandScale);
    const int bands = (size.height() + kBandRows - 1) / kBandRows;
    const int painters = int(state.range(0));
    std::vector<QImage> buffers;
    for (int i = 0; i < painters; ++i)
        buffers.push_back(bandBuffer(size.width()));
    for (auto _ : state) {
        std::atomic<int> next = 0;
        std::vector<std::thread> threads;
        for (int i = 0; i < painters; ++i) {
            threads.emplace_back([&, i] {
                for (int band = next++; band < bands; band = next++)
                    paintBandInto(*host, buffers[size_t(i)], band * kBandRows, size);
            });
        }
        for (std::thread &t : threads)
            t.join();
    }
    state.counters["height_px"] = size.height();
}
BENCHMARK(BM_PaintPageBands3x)->Arg(1)->Arg(2)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);

// The whole page at 3x in 512-row bands on one thread with the glyph cache
// emptied first, as a still render meets it: every glyph's mask is drawn
// once, on top of painting the bands.
void BM_PaintPageCold3x(benchmark::State &state)
{
    const std::unique_ptr<Host> host = stillPage();
    const QSize size = pictureSize(*host, kBandScale);
    QImage buffer = bandBuffer(size.width());
    for (auto _ : state) {
        GlyphCache::instance().clear();
        for (int top = 0; top < size.height(); top += kBandRows)
            paintBandInto(*host, buffer, top, size);
    }
    state.counters["masks"] = GlyphCache::instance().entries();
}
BENCHMARK(BM_PaintPageCold3x)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
