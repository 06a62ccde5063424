#include "WindowFixture.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// A device on the stage casts its hull's drop shadow on every side: walked
// outward from the device's frame along rows and columns of the stage as it
// is drawn, the grey falls off to the canvas only gradually.
//
// "Gradually" means: just outside the frame the shadow is there (at least
// two grey levels darker than the canvas); no two neighbouring pixels differ
// by more than the steepest slope of the shadow's Gaussian edge (opacity x
// canvas grey / (sigma sqrt(2 pi)) per pixel, with room for the blur's
// approximation and rounding); and, beyond the shadow's reach, the walk ends
// on the canvas grey. A shadow cut at a widget's edge breaks the first two.
struct ShadowCase {
    const char *name;
    Qt::Key family; // with Ctrl
    bool landscape = false;
    bool duoOpen = false;
    bool comparison = false;
    bool zoomed = false;
    double radius = 20; // the hull's shadow
    double opacity = 0.25;
    double offset = 10;
};

const ShadowCase kCases[] = {
    {"iPhone portrait", Qt::Key_1},
    {"iPhone landscape", Qt::Key_1, true},
    {"Duo open", Qt::Key_2, false, true},
    {"iPad", Qt::Key_3},
    {"Mac window", Qt::Key_4, false, false, false, false, 24, 0.3, 12},
    {"iPhone comparison of languages", Qt::Key_1, false, false, true},
    {"iPhone zoomed", Qt::Key_1, false, false, false, true},
};

class TileShadowTest : public WindowFixture {
protected:
    // Brings the window into the case's state with its keys and buttons.
    void show(const ShadowCase &c)
    {
        QTest::keyClick(window.get(), c.family, Qt::ControlModifier);
        if (c.landscape)
            click(QStringLiteral("rotate"));
        if (c.duoOpen)
            QTest::keyClick(window.get(), Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        if (c.comparison)
            choose(find<QToolButton>(QStringLiteral("toolbar.compare"))->menu(), QStringLiteral("compare.2"));
        if (c.zoomed)
            QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                for (DeviceTile *tile : tiles()) {
                    if (!tile->spec().item.product)
                        return false;
                }
                return !tiles().isEmpty();
            },
            kPatience));
        QApplication::processEvents();
    }

    // Back to one upright, folded iPhone at the fit.
    void reset()
    {
        model->setCompare(CompareMode::off);
        model->device().setDuoOpen(false);
        model->device().setOrientation(DeviceOrientation::portrait);
        model->view().setZoom(ZoomMode::fit());
        model->device().setFamily(DeviceFamily::iPhone);
    }

    // The device's frame on the stage's content, in pixels.
    QRect deviceFrame(DeviceTile *tile) const
    {
        TileSurface *surface = tile->device();
        surface->host().layout(QSizeF(surface->size()) / surface->zoom());
        const QRectF drawn = surface->host().frames().value(QStringLiteral("device"));
        const QPointF origin = surface->mapTo(stage()->widget(), QPoint(0, 0));
        return QRectF(origin + drawn.topLeft() * surface->zoom(), drawn.size() * surface->zoom()).toAlignedRect();
    }
};

struct Walk {
    const char *name;
    QPoint from;
    QPoint step;
    int length;
};

// What breaks the fall-off along one walk, or nothing.
std::string fallOffFault(const QImage &image, const Walk &walk, const QList<QRect> &others, int canvas, double limit)
{
    std::vector<int> greys;
    for (int i = 0; i < walk.length; ++i) {
        const QPoint p = walk.from + i * walk.step;
        // A caption or badge ends the walk (the shadow lies under its text),
        // and so does a neighbour's shadow.
        const bool covered = std::any_of(others.begin(), others.end(), [&](const QRect &r) { return r.contains(p); });
        if (covered || !image.rect().contains(p))
            break;
        greys.push_back(qGray(image.pixel(p)));
    }
    std::ostringstream fault;
    if (greys.empty() || greys.front() > canvas - 2) {
        fault << walk.name << ": no shadow next to the frame (grey " << (greys.empty() ? -1 : greys.front()) << ", canvas "
              << canvas << ")";
        return fault.str();
    }
    for (size_t i = 1; i < greys.size(); ++i) {
        if (std::abs(greys[i] - greys[i - 1]) > limit) {
            fault << walk.name << ": grey jumps " << greys[i - 1] << " -> " << greys[i] << " at " << i << " px (limit " << limit
                  << ")";
            return fault.str();
        }
    }
    if (int(greys.size()) == walk.length && std::abs(greys.back() - canvas) > 1) {
        fault << walk.name << ": ends on grey " << greys.back() << ", not on the canvas " << canvas;
        return fault.str();
    }
    return {};
}

} // namespace

TEST_F(TileShadowTest, ShadowFallsOffOnEverySideOfEveryFamily)
{
    openDemoApp();
    const QString kept = qEnvironmentVariable("VITROLAN_SCREENSHOT_DIR");
    for (const ShadowCase &c : kCases) {
        SCOPED_TRACE(c.name);
        reset();
        show(c);
        ASSERT_FALSE(HasFatalFailure());
        QWidget *content = stage()->widget();
        const QImage image = content->grab().toImage();
        if (!kept.isEmpty())
            image.save(kept + QStringLiteral("/shadow-") + QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-'))
                       + QStringLiteral(".png"));
        const int canvas = qGray(content->palette().color(content->backgroundRole()).rgb());
        ASSERT_EQ(qGray(image.pixel(1, 1)), canvas) << "the canvas grey";

        const double scale = stage()->shownScale();
        const double sigma = c.radius / 2 * scale;
        const double limit = std::ceil(1.5 * canvas * c.opacity / (sigma * std::sqrt(2 * M_PI))) + 2;
        const int reach = int(std::ceil((1.5 * c.radius + c.offset) * scale)) + 4; // three sigma and the offset
        QList<QRect> parts;                                                        // captions and badges, on the content
        for (DeviceTile *tile : tiles()) {
            for (QWidget *part : {static_cast<QWidget *>(tile->caption()), static_cast<QWidget *>(tile->badge())}) {
                if (part->isVisible())
                    parts << QRect(part->mapTo(content, QPoint(0, 0)), part->size());
            }
        }
        for (DeviceTile *tile : tiles()) {
            const QRect f = deviceFrame(tile);
            ASSERT_FALSE(f.isEmpty());
            // A neighbour's device and its shadow end a walk too.
            QList<QRect> others = parts;
            for (DeviceTile *other : tiles()) {
                if (other != tile)
                    others << deviceFrame(other).adjusted(-reach, -reach, reach, reach);
            }
            const QPoint mid = f.center();
            const int below = f.left() + f.width() / 5; // beside a centred badge
            const int halfWidth = f.width() / 2 + reach, halfHeight = f.height() / 2 + reach;
            const Walk walks[] = {
                // Straight out from the middle of each side.
                {"left, middle row", {f.left() - 2, mid.y()}, {-1, 0}, reach},
                {"right, middle row", {f.right() + 2, mid.y()}, {1, 0}, reach},
                {"above, middle column", {mid.x(), f.top() - 2}, {0, -1}, reach},
                {"below, a column left of the badge", {below, f.bottom() + 2}, {0, 1}, reach},
                // Along each side just outside it, past both corners.
                {"left column, down", {f.left() - 3, mid.y()}, {0, 1}, halfHeight},
                {"left column, up", {f.left() - 3, mid.y()}, {0, -1}, halfHeight},
                {"right column, down", {f.right() + 3, mid.y()}, {0, 1}, halfHeight},
                {"right column, up", {f.right() + 3, mid.y()}, {0, -1}, halfHeight},
                {"row above, left", {mid.x(), f.top() - 3}, {-1, 0}, halfWidth},
                {"row above, right", {mid.x(), f.top() - 3}, {1, 0}, halfWidth},
                {"row below, left", {mid.x(), f.bottom() + 3}, {-1, 0}, halfWidth},
                {"row below, right", {mid.x(), f.bottom() + 3}, {1, 0}, halfWidth},
            };
            for (const Walk &walk : walks)
                EXPECT_EQ(fallOffFault(image, walk, others, canvas, limit), "") << tile->spec().item.caption.toStdString();
        }
    }
}

// Zoomed in, the shadow's room around a tile reaches over the spacing onto
// its neighbours' devices; a click on either edge of a device still reaches
// that device (it takes the keyboard focus), never the neighbour above it.
TEST_F(TileShadowTest, ZoomedComparisonLeavesEveryDeviceItsClicks)
{
    openDemoApp();
    show({"iPhone comparison of languages", Qt::Key_1, false, false, true});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(tiles().size(), 2);
    for (int step = 0; step < 20 && stage()->shownScale() < ZoomMode::maximum; ++step)
        QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_DOUBLE_EQ(stage()->shownScale(), ZoomMode::maximum);
    QApplication::processEvents();

    QWidget *content = stage()->widget();
    for (DeviceTile *tile : tiles()) {
        const QRect f = deviceFrame(tile);
        for (const QPoint at : {QPoint(f.left() + 3, f.center().y()), QPoint(f.right() - 3, f.center().y())}) {
            stage()->ensureVisible(at.x(), at.y(), 60, 60);
            QApplication::processEvents();
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, content->mapTo(window.get(), at));
            EXPECT_EQ(QApplication::focusWidget(), tile->device()) << tile->spec().item.caption.toStdString() << " at " << at.x();
        }
    }
}
