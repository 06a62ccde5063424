#include "WindowFixture.h"

#include "kit/Dump.h"

// The screenshot strips of every family in a tile, moved with a mouse that
// has only a vertical wheel, and the full-screen gallery paged with keys.
class StripInputTest : public WindowFixture {
protected:
    struct Family {
        Qt::Key shortcut; // with Ctrl, as the device menu offers it
        DeviceFamily family;
        QString tile;    // the tag of the strip's tiles
        QString gallery; // the tag of the open gallery
    };
    static QList<Family> families()
    {
        return {{Qt::Key_1, DeviceFamily::iPhone, QStringLiteral("strip.tile"), QStringLiteral("gallery")},
                {Qt::Key_2, DeviceFamily::duo, QStringLiteral("strip.tile"), QStringLiteral("gallery")},
                {Qt::Key_3, DeviceFamily::iPad, QStringLiteral("ipad.tile"), QStringLiteral("gallery")},
                {Qt::Key_4, DeviceFamily::mac, QStringLiteral("mac.tile"), QStringLiteral("mac.gallery")}};
    }

    // The page laid out as the tile shows it now (a state change evaluates
    // at the next layout).
    static const kit::Placed &laidOut(kit::KitWidget *device)
    {
        return device->host().layout(QSizeF(device->size()) / device->zoom());
    }
    static QList<QRectF> tagged(kit::KitWidget *device, const QString &tag) { return kit::framesTagged(laidOut(device), tag); }
    static QRectF screenOf(kit::KitWidget *device) { return kit::tagFrames(laidOut(device)).value(QStringLiteral("screen")); }
    static QPoint widgetPoint(kit::KitWidget *device, QPointF page) { return (page * device->zoom()).toPoint(); }

    // Switches the family as a user does and waits for its page with the strip.
    void switchTo(const Family &f)
    {
        QTest::keyClick(window.get(), f.shortcut, Qt::ControlModifier);
        ASSERT_EQ(model->device().family(), f.family);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !tiles().isEmpty() && tiles().first()->spec().item.product
                       && tiles().first()->spec().item.config.model.family == f.family
                       && !tagged(tiles().first()->device(), f.tile).isEmpty();
            },
            kPatience));
    }

    // Scrolls the page with the plain wheel until the strip's first tile is in
    // the screen's upper part; answers the point in the middle of the strip.
    QPointF bringStripIntoView(kit::KitWidget *device, const QString &tile)
    {
        const QRectF screen = screenOf(device);
        for (int turn = 0; turn < 30 && tagged(device, tile).first().center().y() > screen.center().y(); ++turn)
            wheel(device, widgetPoint(device, screen.center()), -120, Qt::NoModifier);
        const QRectF first = tagged(device, tile).first();
        EXPECT_TRUE(screen.contains(first.center())) << tile.toStdString() << " is not in view";
        return {screen.center().x(), first.center().y()};
    }

    void drag(kit::KitWidget *device, QPoint from, QPoint by)
    {
        QTest::mousePress(device, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(device, from + by * step / 4, -1);
        QTest::mouseRelease(device, Qt::LeftButton, {}, from + by);
    }
};

TEST_F(StripInputTest, ShiftWheelAndDragMoveTheScreenshotStripSidewaysOnEveryFamily)
{
    openDemoApp();
    for (const Family &f : families()) {
        SCOPED_TRACE(DeviceFamilies::rawValue(f.family).toStdString());
        switchTo(f);
        kit::KitWidget *device = tiles().first()->device();
        const QPointF onStrip = bringStripIntoView(device, f.tile);
        const QRectF start = tagged(device, f.tile).first();

        // Shift with a vertical wheel turned down moves the row to the left,
        // by the wheel's 30 pixels; the page stays where it is.
        wheel(device, widgetPoint(device, onStrip), -120, Qt::ShiftModifier);
        const QRectF wheeled = tagged(device, f.tile).first();
        EXPECT_NEAR(wheeled.x(), start.x() - 30 / device->zoom(), 0.5);
        EXPECT_EQ(wheeled.y(), start.y());

        // A drag to the left moves it with the pointer, and opens nothing.
        drag(device, widgetPoint(device, onStrip), QPoint(-80, 6));
        const QRectF dragged = tagged(device, f.tile).first();
        EXPECT_NEAR(dragged.x(), wheeled.x() - 80 / device->zoom(), 1.5);
        EXPECT_EQ(dragged.y(), start.y());
        EXPECT_TRUE(tagged(device, f.gallery).isEmpty());
        EXPECT_TRUE(tagged(device, QStringLiteral("subpage")).isEmpty());

        // Dragged back to the right, it returns to its start and no further.
        drag(device, widgetPoint(device, onStrip), QPoint(400, 0));
        EXPECT_EQ(tagged(device, f.tile).first(), start);
    }
}

TEST_F(StripInputTest, StripsInAComparisonMoveEachOnItsOwn)
{
    openDemoApp();
    choose(find<QToolButton>(QStringLiteral("toolbar.compare"))->menu(), QStringLiteral("compare.1"));
    ASSERT_GE(tiles().size(), 2);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !tagged(tiles()[1]->device(), QStringLiteral("strip.tile")).isEmpty(); }, kPatience));
    kit::KitWidget *device = tiles()[1]->device();
    kit::KitWidget *neighbour = tiles()[0]->device();
    const QPointF onStrip = bringStripIntoView(device, QStringLiteral("strip.tile"));
    const QRectF start = tagged(device, QStringLiteral("strip.tile")).first();
    const QRectF beside = tagged(neighbour, QStringLiteral("strip.tile")).first();

    wheel(device, widgetPoint(device, onStrip), -120, Qt::ShiftModifier);
    drag(device, widgetPoint(device, onStrip), QPoint(-40, 0));
    const QRectF moved = tagged(device, QStringLiteral("strip.tile")).first();
    EXPECT_NEAR(moved.x(), start.x() - (30 + 40) / device->zoom(), 1.5);
    EXPECT_EQ(moved.y(), start.y());
    EXPECT_EQ(tagged(neighbour, QStringLiteral("strip.tile")).first(), beside);
}

TEST_F(StripInputTest, ArrowKeysPageTheFullScreenGalleryOnEveryFamily)
{
    openDemoApp();
    for (const Family &f : families()) {
        SCOPED_TRACE(DeviceFamilies::rawValue(f.family).toStdString());
        switchTo(f);
        kit::KitWidget *device = tiles().first()->device();
        bringStripIntoView(device, f.tile);
        const QRectF screen = screenOf(device);
        QTest::mouseClick(device, Qt::LeftButton, {}, widgetPoint(device, tagged(device, f.tile).first().center()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !tagged(device, f.gallery).isEmpty(); }, kPatience));

        // The page shown: on the phone and the iPad the one of the pager's row
        // inside the screen; the Mac gallery shows one item and hides its
        // back arrow on the first.
        const auto shown = [&]() -> int {
            if (f.family == DeviceFamily::mac) {
                laidOut(device);
                return device->host().shown().value(QStringLiteral("mac.gallery.previous")).opacity > 0.5 ? 1 : 0;
            }
            const QList<QRectF> pages = tagged(device, QStringLiteral("gallery.page"));
            for (int i = 0; i < pages.size(); ++i) {
                if (screen.contains(pages[i].center()))
                    return i;
            }
            return -1;
        };
        // Paging animates; the Mac's arrows fade.
        const auto settlesOn = [&](int page) { return QTest::qWaitFor([&] { return shown() == page; }, 2000); };
        ASSERT_TRUE(settlesOn(0));
        QTest::keyClick(device, Qt::Key_Right);
        EXPECT_TRUE(settlesOn(1));
        QTest::keyClick(device, Qt::Key_Left);
        EXPECT_TRUE(settlesOn(0));
        QTest::keyClick(device, Qt::Key_Left);
        QTest::qWait(300);
        EXPECT_EQ(shown(), 0) << "held at the first page";
    }
}
