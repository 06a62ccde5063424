#include "WindowFixture.h"

#include "kit/Dump.h"

namespace {

const QString frameTag = QStringLiteral("gallery.video.frame");
const QString controlTag = QStringLiteral("gallery.video.control");
const QString playTag = QStringLiteral("gallery.video.play");
const QString pauseTag = QStringLiteral("gallery.video.pause");

} // namespace

// The full-screen viewer's video on the real window against the demo store's
// clip: opened from its tile, it plays on through "Neu laden", and its button
// and Space pause and play it, also once the clip has run to its end.
class GalleryVideoReloadTest : public WindowFixture {
protected:
    QRect toWidget(const QRectF &points) const
    {
        const double scale = device->zoom();
        return QRectF(points.topLeft() * scale, points.size() * scale).toAlignedRect() & device->rect();
    }
    bool shows(const QString &tag) const { return device->host().frames().contains(tag); }
    QPoint centreOf(const QString &tag) const { return toWidget(device->host().frames().value(tag)).center(); }
    // Waits for the next decoded frame to change the picture.
    bool moving() const
    {
        const QRect area = toWidget(device->host().frames().value(frameTag));
        if (area.isEmpty())
            return false;
        const QImage before = device->grab(area).toImage();
        return QTest::qWaitFor([&] { return device->grab(area).toImage() != before; }, kPatience);
    }
    bool waitFor(const QString &tag, bool shown, int patience = kPatience) const
    {
        return QTest::qWaitFor([&] { return shows(tag) == shown; }, patience);
    }
    void pressSpace() const
    {
        // Where a user's key goes: the tile took the focus with the click.
        ASSERT_EQ(QApplication::focusWidget(), device);
        QTest::keyClick(device, Qt::Key_Space);
    }

    TileSurface *device = nullptr;
};

TEST_F(GalleryVideoReloadTest, ViewerVideoPlaysOnThroughAReloadAndTakesClicksAndSpace)
{
    if (!VideoPlayback::backendAvailable())
        GTEST_SKIP() << "no video backend on this machine";
    const struct {
        const char *family; // the toolbar's button
        const char *tile;   // the tag of the page's media tiles, the video first
    } cases[] = {
        {"iPhone", "strip.tile"},
        {"iPad", "ipad.tile"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.family);
        click(QStringLiteral("family.") + QLatin1String(c.family));
        openDemoApp();
        device = tiles().first()->device();
        const QString tileTag = QString::fromLatin1(c.tile);
        ASSERT_TRUE(QTest::qWaitFor([&] { return imagesSettled() && shows(tileTag); }, kPatience));
        const QList<QRectF> mediaTiles = kit::framesTagged(device->host().placed(), tileTag);
        ASSERT_FALSE(mediaTiles.isEmpty());
        QTest::mouseClick(device, Qt::LeftButton, {}, toWidget(mediaTiles.first()).center());
        ASSERT_TRUE(waitFor(frameTag, true)) << "the viewer shows the video";
        ASSERT_TRUE(moving());

        int replaced = 0;
        const QMetaObject::Connection counting =
            watchFields(model->loaded(), {ProductLoad::Field::product}, window.get(), [&replaced] { ++replaced; });
        QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return replaced > 0 && !model->loaded().loading(); }, kPatience));
        QObject::disconnect(counting);
        EXPECT_TRUE(shows(QStringLiteral("gallery"))) << "the viewer stays open";
        EXPECT_FALSE(shows(playTag)) << "the reload stopped the video";
        EXPECT_TRUE(moving()) << "the video plays on";

        // The pointer over the playing video brings up its pause button.
        QTest::mouseMove(device, toWidget(device->host().frames().value(frameTag)).center());
        ASSERT_TRUE(waitFor(pauseTag, true)) << "no button under the pointer";
        // The clip is played once; at its end the button starts it again.
        // A loaded machine (or a sanitizer build) plays the 5-s clip slower
        // than its clock: the bound only ends a broken run.
        ASSERT_TRUE(waitFor(playTag, true, 120000)) << "the clip never ended";
        QTest::mouseClick(device, Qt::LeftButton, {}, centreOf(controlTag));
        EXPECT_TRUE(waitFor(playTag, false)) << "the ended clip did not start again";
        EXPECT_TRUE(moving());

        // Pressed in pairs: a press that did nothing shows the play button
        // too once the clip runs out, but then the next one cannot hide it.
        QTest::mouseClick(device, Qt::LeftButton, {}, centreOf(controlTag));
        EXPECT_TRUE(waitFor(playTag, true)) << "the click paused nothing";
        QTest::mouseClick(device, Qt::LeftButton, {}, centreOf(controlTag));
        EXPECT_TRUE(waitFor(playTag, false)) << "the click played nothing";
        EXPECT_TRUE(moving());

        pressSpace();
        EXPECT_TRUE(waitFor(playTag, true)) << "Space paused nothing";
        pressSpace();
        EXPECT_TRUE(waitFor(playTag, false)) << "Space played nothing";
        EXPECT_TRUE(moving());
    }
}
