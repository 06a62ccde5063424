/*
 * Checks drawn pixels and captured values for images from a provider, environment overrides on a
 * subtree, and a zoomed widget that paints and takes clicks. The image cases render at scale 1 and
 * read one pixel each. The environment test keeps what each probe saw during layout, and the
 * widget test counts the taps caused by mouse events sent to it.
 */
#include "KitFixture.h"

#include "kit/Render.h"
#include "kitwidgets/KitWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace kit;

namespace {

// Hands out one fixed picture for "wide" and nothing for anything else.
class FakeProvider : public ImageProvider {
public:
    // Ignores the requested size and scale, so fitting and filling are left to the view. A null
    // image means there is no such picture.
    QImage image(const QString &source, QSizeF, double) const override
    {
        if (source != QStringLiteral("wide"))
            return {};
        // 40 x 20: left half red, right half blue.
        QImage picture(40, 20, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        for (int y = 0; y < 20; ++y)
            for (int x = 20; x < 40; ++x)
                picture.setPixelColor(x, y, Qt::blue);
        return picture;
    }
};

} // namespace

TEST(Images, FillFitAndPlaceholder)
{
    FakeProvider provider;
    Environment env;
    // The environment gets the provider's address, so the provider must outlive the renders below.
    env.imageProvider = &provider;
    struct Case {
        const char *what;
        View view;
        QPoint point;
        QColor expected;
    };
    // Fit shows the picture in rows 10 to 29, so y 5 is in the upper band. Fill starts 20 points
    // left of the frame: x 30 shows picture column (30 + 20) / 2 = 25, which is blue, while a
    // picture aligned left would show column 15, red.
    const std::vector<Case> cases = {
        // Fit: 40 x 20 into 40 x 40 leaves white bands above and below.
        {"fit leaves bands", image(QStringLiteral("wide"), ContentMode::Fit, Qt::gray).frame(40, 40), {10, 5}, Qt::white},
        {"fit shows the picture", image(QStringLiteral("wide"), ContentMode::Fit, Qt::gray).frame(40, 40), {10, 20}, Qt::red},
        // Fill: scaled to 80 x 40 and centred, clipped by the page: the middle columns show.
        {"fill covers the frame",
         image(QStringLiteral("wide"), ContentMode::Fill, Qt::gray).frame(40, 40).clipped(),
         {10, 5},
         Qt::red},
        {"fill is centred",
         image(QStringLiteral("wide"), ContentMode::Fill, Qt::gray).frame(40, 40).clipped(),
         {30, 5},
         Qt::blue},
        {"missing image shows the placeholder",
         image(QStringLiteral("gone"), ContentMode::Fill, Qt::green).frame(40, 40),
         {20, 20},
         Qt::green},
    };
    for (const Case &c : cases) {
        const QImage out = renderView(c.view, Proposal::unspecified(), 1, env, Qt::white);
        EXPECT_EQ(out.pixelColor(c.point), c.expected) << c.what;
    }
}

TEST(Environment, SubtreeOverridesReachOnlyTheSubtree)
{
    // Each probe copies its environment into its own slot when its body runs, so the values can be
    // compared after layout.
    Environment seen[3];
    auto probe = [&](int i) {
        return component(QStringLiteral("Probe"), [&seen, i](Context &c) {
            seen[i] = c.env();
            return color(c.env().resolvedForeground()).frame(10, 10);
        });
    };
    Environment env;
    // Differs from the 7 set on the inner stack, so an override leaking into the last probe, which
    // follows that stack, would show.
    env.textSize = TextSize(3);
    Host host([&] {
        return vstack({probe(0), vstack({probe(1)}).colorScheme(ColorScheme::Dark).environment([](Environment &e) {
                           e.textSize = TextSize(7);
                       }),
                       probe(2)});
    });
    host.setEnvironment(env);
    host.layout(Proposal::unspecified());
    EXPECT_EQ(seen[0].colorScheme, ColorScheme::Light);
    EXPECT_EQ(seen[1].colorScheme, ColorScheme::Dark);
    EXPECT_EQ(seen[1].textSize.stepsFromDefault(), 7);
    EXPECT_EQ(seen[2].textSize.stepsFromDefault(), 3);
    // The default foreground follows the scheme.
    EXPECT_EQ(seen[0].resolvedForeground().color(), QColor(Qt::black));
    EXPECT_EQ(seen[1].resolvedForeground().color(), QColor(Qt::white));
}

TEST(Widget, PaintsAtItsZoomAndRoutesClicks)
{
    int taps = 0;
    KitWidget widget([&] {
        return zstack(Alignment::topLeading(), {color(Qt::white), color(Qt::blue).frame(50, 50).onTap([&] { ++taps; })});
    });
    widget.setZoom(2);
    widget.resize(200, 200);
    const QImage shot = widget.grab().toImage();
    // 50 points at zoom 2 cover 100 logical pixels.
    EXPECT_EQ(shot.pixelColor(90, 90), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(110, 110), QColor(Qt::white));
    // sendEvent delivers synchronously, so a tap is counted before click returns. The release
    // lists no held buttons because the left one is already up.
    auto click = [&](QPointF at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(&widget, &press);
        QApplication::sendEvent(&widget, &release);
    };
    click(QPointF(90, 90));
    click(QPointF(150, 150));
    // Pixel (90, 90) is point (45, 45), inside the 50 x 50 box; (150, 150) is (75, 75), outside
    // it. Without the division by the zoom both clicks would miss.
    EXPECT_EQ(taps, 1);
}
