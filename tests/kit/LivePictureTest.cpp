#include "kit/LivePicture.h"
#include "kit/Context.h"
#include "kit/Host.h"
#include "kit/View.h"
#include "kitwidgets/KitWidget.h"

#include "SpinUntil.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <gtest/gtest.h>

using namespace kit;

namespace {

QImage solid(QColor colour)
{
    QImage image(8, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

QImage paint(Host &host, QSize size)
{
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::white);
    QPainter painter(&out);
    host.paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return out;
}

// A page with a live picture 40 x 80 points inside a horizontal row that
// clips it at 100 points, below a 30-point bar, counting its evaluations.
struct LivePage {
    std::shared_ptr<LivePicture> picture = std::make_shared<LivePicture>();
    int builds = 0;
    Host host{[this] {
        ++builds;
        return vstack(0,
                      {color(Qt::gray).frame(std::nullopt, 30),
                       scrollView(Axis::Horizontal,
                                  hstack(0, {color(Qt::blue).frame(80, 80),
                                             livePicture(picture, ContentMode::Fill).frame(40, 80).tag(QStringLiteral("live"))}))
                           .frame(100, 80),
                       spacer()});
    }};
    std::vector<QRectF> areas;
    int invalidations = 0;
    int repaints = 0;

    LivePage()
    {
        host.onRepaintArea = [this](const QRectF &area) { areas.push_back(area); };
        host.onInvalidate = [this] { ++invalidations; };
        host.onRepaint = [this] { ++repaints; };
    }
};

} // namespace

// A new frame repaints the picture's area as far as its clip shows it, and
// nothing is evaluated or laid out again for it.
TEST(LivePictureTest, NewFrameAsksForItsVisibleAreaOnly)
{
    LivePage page;
    page.host.layout(QSizeF(100, 200));
    ASSERT_EQ(page.host.frames().value(QStringLiteral("live")), QRectF(80, 30, 40, 80));
    ASSERT_EQ(page.builds, 1);

    page.picture->setFrame(solid(Qt::red));
    ASSERT_EQ(page.areas.size(), 1u);
    // The row is 100 points wide: the 20 points beyond it are not shown.
    EXPECT_EQ(page.areas.front(), QRectF(80, 30, 20, 80));
    EXPECT_EQ(page.invalidations, 0);
    EXPECT_EQ(page.repaints, 0);
    EXPECT_EQ(page.builds, 1);
    EXPECT_EQ(page.host.liveArea(page.picture.get()), QRectF(80, 30, 20, 80));

    // The painted picture is the newest frame, kept inside its frame.
    QImage shown = paint(page.host, QSize(100, 200));
    EXPECT_EQ(shown.pixelColor(90, 70), QColor(Qt::red));
    page.picture->setFrame(solid(Qt::green));
    shown = paint(page.host, QSize(100, 200));
    EXPECT_EQ(shown.pixelColor(90, 70), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(90, 20), QColor(Qt::gray));
    EXPECT_EQ(page.builds, 1);

    // Scrolled along its row, the area follows the picture.
    page.areas.clear();
    ASSERT_TRUE(page.host.scroll({50, 60}, {100, 0}));
    page.host.layout(QSizeF(100, 200));
    const QRectF moved = page.host.frames().value(QStringLiteral("live"));
    page.picture->setFrame(solid(Qt::red));
    ASSERT_EQ(page.areas.size(), 1u);
    EXPECT_EQ(page.areas.front(), moved & QRectF(0, 30, 100, 80));
}

// The picture's hosts are told while they live; a host that went away is not.
TEST(LivePictureTest, HostsThatWentAreNotTold)
{
    auto picture = std::make_shared<LivePicture>();
    int told = 0;
    {
        Host host([picture] { return livePicture(picture, ContentMode::Fit).frame(10, 10); });
        host.onRepaintArea = [&told](const QRectF &) { ++told; };
        host.layout(QSizeF(10, 10));
        picture->setFrame(solid(Qt::red));
        EXPECT_EQ(told, 1);
    }
    picture->setFrame(solid(Qt::green));
    EXPECT_EQ(told, 1);
}

// In a widget, a frame updates the widget over the picture's pixels alone.
TEST(LivePictureTest, WidgetRepaintsOnlyThePicturesPixels)
{
    auto picture = std::make_shared<LivePicture>();
    KitWidget widget([picture] {
        return hstack(0, {color(Qt::blue).frame(50, 50), livePicture(picture, ContentMode::Fill).frame(20, 30)});
    });
    widget.setZoom(2);
    widget.resize(140, 100);
    widget.show();
    // Shown and painted once, so later paints are for the picture.
    ASSERT_TRUE(spinUntil([&] { return !widget.visibleRegion().isEmpty(); }));
    QCoreApplication::processEvents();

    std::vector<QRect> painted;
    struct Spy : QObject {
        std::vector<QRect> *rects;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                rects->push_back(static_cast<QPaintEvent *>(event)->rect());
            return false;
        }
    } spy;
    spy.rects = &painted;
    widget.installEventFilter(&spy);
    picture->setFrame(solid(Qt::red));
    ASSERT_TRUE(spinUntil([&] { return !painted.empty(); }));
    // 70 x 50 points fill 140 x 100 pixels at zoom 2: the picture stands at
    // (50, 10) points, which are (100, 20) pixels, 40 x 60 of them.
    const QRect expected = QRect(100, 20, 40, 60);
    for (const QRect &rect : painted) {
        EXPECT_TRUE(expected.adjusted(-1, -1, 1, 1).contains(rect))
            << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
        EXPECT_TRUE(rect.contains(expected));
    }
}

// What a page keeps in its state may touch a live picture when the host
// drops it on its way out: a player stopping clears its frame. By then the
// host's owner is partly gone (a widget's own members die before the host it
// inherits), so the host calls none of its hooks.
TEST(LivePictureTest, HostGoingAwayCallsNoHook)
{
    struct Player {
        std::shared_ptr<LivePicture> picture = std::make_shared<LivePicture>();
        ~Player() { picture->setFrame(QImage()); }
    };
    int hooks = 0;
    {
        Host host([] {
            return component(QStringLiteral("player"), [](Context &context) {
                auto held = context.state<std::shared_ptr<Player>>(QStringLiteral("player"), std::make_shared<Player>());
                held.get()->picture->setFrame(solid(Qt::red));
                return livePicture(held.get()->picture, ContentMode::Fit).frame(10, 10);
            });
        });
        host.layout(QSizeF(10, 10));
        host.onRepaintArea = [&hooks](const QRectF &) { ++hooks; };
        host.onRepaint = [&hooks] { ++hooks; };
        host.onInvalidate = [&hooks] { ++hooks; };
    }
    EXPECT_EQ(hooks, 0);
}
