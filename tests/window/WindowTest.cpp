#include "WindowFixture.h"

namespace {

using WindowTest = WindowFixture;

} // namespace

TEST_F(WindowTest, LaunchCountsOnceAndShowsTheWelcome)
{
    EXPECT_TRUE(MainWindow::launchCounted());
    EXPECT_EQ(support->launchCount(), 1);
    EXPECT_EQ(canvas()->state(), CanvasState::welcome);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vitrolan"));
    // Shown again in the same process: no second count.
    window->hide();
    window->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(support->launchCount(), 1);
    // Without a tip link the help menu is absent; reload needs an app.
    EXPECT_FALSE(find<QMenu>(QStringLiteral("menu.help"))->menuAction()->isVisible());
    EXPECT_FALSE(find<QAction>(QStringLiteral("action.reload"))->isEnabled());
    EXPECT_FALSE(find<QToolButton>(QStringLiteral("toolbar.share"))->isVisible());
}

TEST_F(WindowTest, PickedAppFillsOneLiveTileAtTheFitScale)
{
    openDemoApp();
    ASSERT_EQ(tiles().size(), 1);
    DeviceTile *tile = tiles().first();
    EXPECT_TRUE(window->windowTitle().startsWith(model->store().selectedApp()->name));
    EXPECT_FALSE(stage()->isScrolling());
    EXPECT_DOUBLE_EQ(model->view().lastFitScale(), stage()->fit().scale);
    EXPECT_DOUBLE_EQ(tile->device()->zoom(), stage()->fit().scale);
    // The whole device is inside the canvas.
    TileSurface *surface = tile->device();
    surface->host().layout(QSizeF(surface->size()) / surface->zoom());
    const QRectF drawn = surface->host().frames().value(QStringLiteral("device"));
    ASSERT_FALSE(drawn.isEmpty());
    const QRect device =
        QRectF(QPointF(surface->mapTo(stage(), QPoint(0, 0))) + drawn.topLeft() * surface->zoom(), drawn.size() * surface->zoom())
            .toAlignedRect();
    EXPECT_TRUE(stage()->rect().contains(device)) << device.x() << "," << device.y();
    EXPECT_TRUE(find<QToolButton>(QStringLiteral("toolbar.share"))->isVisible());
    EXPECT_TRUE(find<QAction>(QStringLiteral("action.reload"))->isEnabled());
    EXPECT_EQ(tile->badge()->text().left(12), QStringLiteral("Eigener Satz"));
    EXPECT_FALSE(tile->caption()->isVisible()) << "captions only in a comparison";

    // The badge shows the inspector.
    model->view().setShowInspector(false);
    QTest::mouseClick(tile->badge(), Qt::LeftButton);
    EXPECT_TRUE(model->view().showInspector());

    // The share menu copies the product page's address on the configured store.
    choose(find<QToolButton>(QStringLiteral("toolbar.share"))->menu(), QStringLiteral("share.copy"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), store->base() + QStringLiteral("/app/id") + kDemoApp);
}

TEST_F(WindowTest, FamilyRotationAndTheDuosFold)
{
    openDemoApp();
    click(QStringLiteral("family.duo"));
    EXPECT_EQ(model->device().family(), DeviceFamily::duo);
    EXPECT_TRUE(find<QWidget>(QStringLiteral("duoState"))->isVisible());
    EXPECT_FALSE(find<QWidget>(QStringLiteral("modelMenu"))->isVisible());
    ASSERT_EQ(tiles().size(), 1);
    EXPECT_EQ(tiles().first()->spec().item.config.model.id, DeviceCatalog::duoModel().id);

    // Rotating turns the tile on its side.
    const QSize upright = tiles().first()->device()->size();
    click(QStringLiteral("rotate"));
    EXPECT_EQ(model->device().orientation(), DeviceOrientation::landscapeLeft);
    const double ratio = double(tiles().first()->device()->width()) / tiles().first()->device()->height();
    EXPECT_GT(ratio, 1) << "landscape";
    EXPECT_LT(double(upright.width()) / upright.height(), 1);

    // Ctrl+Shift+U unfolds; the menu entry's title follows.
    QAction *duo = find<QAction>(QStringLiteral("action.duo"));
    EXPECT_EQ(duo->text(), QStringLiteral("Duo aufklappen"));
    QTest::keyClick(window.get(), Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(model->device().duoOpen());
    EXPECT_EQ(duo->text(), QStringLiteral("Duo zuklappen"));
    EXPECT_EQ(find<QToolButton>(QStringLiteral("duoState"))->text(), QStringLiteral("Aufgeklappt"));
    EXPECT_TRUE(tiles().first()->spec().item.config.duoOpen);

    // On the Mac, nothing rotates.
    QTest::keyClick(window.get(), Qt::Key_4, Qt::ControlModifier);
    EXPECT_EQ(model->device().family(), DeviceFamily::mac);
    EXPECT_FALSE(find<QWidget>(QStringLiteral("rotate"))->isVisible());
    EXPECT_FALSE(find<QAction>(QStringLiteral("action.rotateLeft"))->isEnabled());
    EXPECT_FALSE(duo->isEnabled());
}

TEST_F(WindowTest, ComparesAllModelsAndAllLanguages)
{
    openDemoApp();
    choose(find<QToolButton>(QStringLiteral("toolbar.compare"))->menu(), QStringLiteral("compare.1"));
    EXPECT_EQ(model->view().compare(), CompareMode::models);
    const qsizetype phones = DeviceCatalog::comparisonConfigurations(DeviceFamily::iPhone).size();
    ASSERT_EQ(tiles().size(), phones);
    EXPECT_TRUE(find<QWidget>(QStringLiteral("canvas.banner"))->isVisible());
    EXPECT_EQ(find<QLabel>(QStringLiteral("canvas.banner.text"))->text(), QStringLiteral("Vergleich: alle Modelle"));
    for (DeviceTile *tile : tiles()) {
        EXPECT_TRUE(tile->caption()->isVisible());
        EXPECT_EQ(tile->caption()->text(), tile->spec().item.config.model.name);
    }
    EXPECT_EQ(find<QToolButton>(QStringLiteral("toolbar.compare"))->property("symbol").toString(),
              QStringLiteral("rectangle.split.3x1.fill"));

    choose(find<QToolButton>(QStringLiteral("toolbar.compare"))->menu(), QStringLiteral("compare.2"));
    EXPECT_EQ(model->view().compare(), CompareMode::languages);
    const QStringList tags = model->store().currentStorefrontRecord()->attributes.supportedLanguageTags;
    ASSERT_EQ(tiles().size(), tags.size());
    // Each language's page arrives on its own.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            for (DeviceTile *tile : tiles()) {
                if (!tile->spec().item.product)
                    return false;
            }
            return true;
        },
        kPatience));
    EXPECT_EQ(find<QLabel>(QStringLiteral("canvas.banner.text"))->text(), QStringLiteral("Vergleich: alle Sprachen des Landes"));

    // The banner's close button ends the comparison.
    click(QStringLiteral("canvas.banner.close"));
    EXPECT_EQ(model->view().compare(), CompareMode::off);
    EXPECT_EQ(tiles().size(), 1);
    EXPECT_FALSE(find<QWidget>(QStringLiteral("canvas.banner"))->isVisible());
}

TEST_F(WindowTest, ZoomsWithKeysAndCtrlWheel)
{
    openDemoApp();
    const double fit = stage()->fit().scale;
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(model->view().zoom(), ZoomMode::scale(fit * 1.25));
    EXPECT_TRUE(stage()->isScrolling());
    EXPECT_DOUBLE_EQ(tiles().first()->device()->zoom(), fit * 1.25);

    QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_NEAR(model->view().zoom().factor(), fit / 1.25, 1e-12);
    EXPECT_FALSE(stage()->isScrolling()) << "smaller than the fit: centred, still";

    // Ctrl + wheel over a tile zooms the stage instead of scrolling the page.
    kit::KitWidget *device = tiles().first()->device();
    wheel(device, device->rect().center(), 120, Qt::ControlModifier);
    EXPECT_NEAR(model->view().zoom().factor(), fit, 1e-12);
    wheel(device, device->rect().center(), 240, Qt::ControlModifier);
    EXPECT_NEAR(model->view().zoom().factor(), fit * 1.5625, 1e-12);

    QTest::keyClick(window.get(), Qt::Key_9, Qt::ControlModifier);
    EXPECT_TRUE(model->view().zoom().isFit());
    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(model->view().zoom(), ZoomMode::scale(1));
}

TEST_F(WindowTest, ClickInsideATileOpensASubpage)
{
    openDemoApp();
    kit::KitWidget *device = tiles().first()->device();
    const auto frameOf = [device](const QString &tag) {
        device->host().layout(QSizeF(device->size()) / device->zoom());
        return device->host().frames().value(tag);
    };
    QRectF title = frameOf(QStringLiteral("whatsNew.title"));
    ASSERT_FALSE(title.isEmpty()) << "the demo app has release notes";
    // Scroll the page inside the tile (a plain wheel) until the title is in view.
    const QRectF screen = frameOf(QStringLiteral("screen"));
    for (int turn = 0; turn < 20 && title.bottom() > screen.bottom() - 40; ++turn) {
        wheel(device, (screen.center() * device->zoom()).toPoint(), -120, Qt::NoModifier);
        title = frameOf(QStringLiteral("whatsNew.title"));
    }
    ASSERT_LT(title.bottom(), screen.bottom());
    EXPECT_FALSE(device->host().frames().contains(QStringLiteral("subpage")));
    // Clicked where the tile shows it: page points times the tile's scale.
    QTest::mouseClick(device, Qt::LeftButton, {}, (title.center() * device->zoom()).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return frameOf(QStringLiteral("subpage")).isValid(); }, kPatience));
}

TEST_F(WindowTest, StorefrontPickerFiltersAndSwitches)
{
    openDemoApp();
    auto *button = find<StorefrontButton>(QStringLiteral("storefrontButton"));
    EXPECT_TRUE(button->text().contains(QStringLiteral("DE · ")));
    QTest::mouseClick(button, Qt::LeftButton);
    StorefrontPicker *picker = button->picker();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picker));
    EXPECT_EQ(picker->list()->count(), model->store().storefronts().size());
    QTest::keyClicks(picker->search(), QStringLiteral("sterreich"));
    ASSERT_EQ(picker->list()->count(), 1);
    QListWidget *list = picker->list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(model->store().storefront(), QStringLiteral("at"));
    EXPECT_TRUE(button->text().contains(QStringLiteral("AT · ")));
    EXPECT_TRUE(picker->isVisible()) << "choosing does not close it";
}

// Light and dark, one device and every iPhone model: the window's own
// palette reaches the canvas, and with VITROLAN_SHOT_DIR set the pictures are
// kept for a look (under Xvfb they are what a desktop shows).
TEST_F(WindowTest, LightAndDarkWindowsWithOneAndEveryModel)
{
    openDemoApp();
    const QPalette before = QApplication::palette();
    const QString shots = qEnvironmentVariable("VITROLAN_SHOT_DIR");
    for (const WindowAppearance::Look look : {WindowAppearance::Look::light, WindowAppearance::Look::dark}) {
        QApplication::setPalette(WindowAppearance::palette(look));
        window->setWindowScheme(look == WindowAppearance::Look::dark ? kit::ColorScheme::Dark : kit::ColorScheme::Light);
        for (const CompareMode mode : {CompareMode::off, CompareMode::models}) {
            model->setCompare(mode);
            // Every page's images, so the pictures show what a user sees.
            window->grab();
            ASSERT_TRUE(imagesSettled());
            QCoreApplication::processEvents();
            const QImage picture = window->grab().toImage();
            ASSERT_EQ(picture.size(), window->size() * window->devicePixelRatio());
            // A corner of the canvas shows the area behind the pages.
            const QPoint corner = canvas()->mapTo(window.get(), QPoint(4, canvas()->height() - 4));
            EXPECT_EQ(picture.pixelColor(corner), WindowAppearance::underPage(look));
            const qsizetype expected =
                mode == CompareMode::off ? 1 : DeviceCatalog::comparisonConfigurations(DeviceFamily::iPhone).size();
            EXPECT_EQ(tiles().size(), expected);
            if (!shots.isEmpty()) {
                const QString name =
                    QStringLiteral("%1/window-%2-%3.png")
                        .arg(shots, look == WindowAppearance::Look::dark ? QStringLiteral("dark") : QStringLiteral("light"),
                             mode == CompareMode::off ? QStringLiteral("single") : QStringLiteral("models"));
                EXPECT_TRUE(picture.save(name));
            }
        }
    }
    QApplication::setPalette(before);
}

// A tile keeps its page's picture between repaints, but never a stale one:
// scrolling the page, an arriving image or a new scale draws it anew.
TEST_F(WindowTest, TilePictureFollowsThePage)
{
    openDemoApp();
    TileSurface *device = tiles().first()->device();
    const QImage first = device->grab().toImage();
    EXPECT_TRUE(device->hasFreshPicture());
    EXPECT_EQ(device->grab().toImage(), first) << "nothing changed";
    wheel(device, device->rect().center(), -240, Qt::NoModifier);
    EXPECT_FALSE(device->hasFreshPicture());
    const QImage scrolled = device->grab().toImage();
    EXPECT_NE(scrolled, first);
    QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_NE(device->grab().toImage().size(), scrolled.size()) << "drawn at the new scale";
}

// The demo app's strip video plays in its tile: new frames keep changing the
// picture, and each repaints the video's part of the tile alone, never the
// whole page.
TEST_F(WindowTest, StripVideoPlaysAndRepaintsOnlyItsArea)
{
    if (!VideoPlayback::backendAvailable())
        GTEST_SKIP() << "no video backend on this machine";
    openDemoApp();
    TileSurface *device = tiles().first()->device();
    const QString videoTag = QStringLiteral("strip.video.frame");
    const auto drawn = [&] {
        return ImageCache::shared().loadsRunning() == 0 && device->hasFreshPicture()
               && device->host().frames().contains(videoTag);
    };
    // The page is drawn with its images, and the video's first frame is in.
    ASSERT_TRUE(QTest::qWaitFor(drawn, kPatience));
    // The clip's ball crosses the middle of the picture: the page is scrolled
    // so that the whole video is in view.
    const double top = device->host().frames().value(videoTag).top();
    wheel(device, device->rect().center(), -480, Qt::NoModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return drawn() && device->host().frames().value(videoTag).top() < top; }, kPatience));
    const QRectF points = device->host().frames().value(videoTag) & QRectF(QPointF(0, 0), device->host().rootSize());
    const double scale = device->zoom();
    const QRect video = QRectF(points.topLeft() * scale, points.size() * scale).toAlignedRect() & device->rect();
    ASSERT_FALSE(video.isEmpty());

    struct PaintSpy : QObject {
        QList<QRect> rects;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                rects << static_cast<QPaintEvent *>(event)->rect();
            return false;
        }
    } spy;
    device->installEventFilter(&spy);
    const QImage before = device->grab(video).toImage();
    spy.rects.clear();
    // The clip runs at 24 frames a second: a dozen paints take half a second.
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.rects.size() >= 12; }, kPatience)) << spy.rects.size() << " paints";
    device->removeEventFilter(&spy);
    for (const QRect &rect : spy.rects)
        EXPECT_TRUE(video.adjusted(-2, -2, 2, 2).contains(rect))
            << "painted " << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height()
            << " outside the video at " << video.x() << "," << video.y() << " " << video.width() << "x" << video.height();
    EXPECT_TRUE(device->hasFreshPicture()) << "the page itself was not drawn again";
    EXPECT_NE(device->grab(video).toImage(), before) << "the video moves";
}

// Closing the window while the comparison of all models plays its fifteen
// strip videos: frames keep arriving while the tiles and their players go,
// and nothing may reach a tile that is half gone (the sanitizer build shows
// such a write). Repeated, because which frame lands when varies.
TEST_F(WindowTest, ClosingWhileComparisonVideosPlay)
{
    if (!VideoPlayback::backendAvailable())
        GTEST_SKIP() << "no video backend on this machine";
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        if (!window) {
            window = std::make_unique<MainWindow>(*model, *support);
            window->resize(1440, 920);
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        }
        openDemoApp();
        choose(find<QToolButton>(QStringLiteral("toolbar.compare"))->menu(), QStringLiteral("compare.1"));
        ASSERT_GT(tiles().size(), 1);
        // Several tiles play their videos at once (tiles whose strip is out
        // of view make no player); tiles showing one clip share its player.
        const auto showing = [this] {
            int videos = 0;
            for (DeviceTile *tile : tiles())
                videos += tile->device()->host().frames().contains(QStringLiteral("strip.video.frame"));
            return videos;
        };
        const bool playing = QTest::qWaitFor([&] { return showing() >= 4 && VideoPlayback::liveCount() >= 1; }, kPatience);
        ASSERT_TRUE(playing) << VideoPlayback::liveCount() << " players, " << showing() << " of " << tiles().size()
                             << " videos shown";
        EXPECT_LT(VideoPlayback::liveCount(), showing()) << "a player for every tile instead of every clip";
        // A little more playing, so that frames are on their way as it closes.
        QTest::qWait(100 * round);
        window->close();
        window.reset();
        EXPECT_EQ(VideoPlayback::liveCount(), 0) << "the players went with their tiles";
        // Frames already queued for the players that went are dropped.
        QTest::qWait(200);
        // The next window starts on one tile again.
        model->setCompare(CompareMode::off);
    }
}

TEST_F(WindowTest, MenuShortcutsAndTheTipEntry)
{
    const struct {
        const char *action;
        QKeySequence keys;
    } shortcuts[] = {
        {"action.reload", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"action.bezel", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B)},
        {"action.actualSize", QKeySequence(Qt::CTRL | Qt::Key_0)},
        {"action.fit", QKeySequence(Qt::CTRL | Qt::Key_9)},
        {"action.zoomIn", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"action.zoomOut", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {"action.family.iPhone", QKeySequence(Qt::CTRL | Qt::Key_1)},
        {"action.family.duo", QKeySequence(Qt::CTRL | Qt::Key_2)},
        {"action.family.iPad", QKeySequence(Qt::CTRL | Qt::Key_3)},
        {"action.family.mac", QKeySequence(Qt::CTRL | Qt::Key_4)},
        {"action.rotateLeft", QKeySequence(Qt::CTRL | Qt::Key_Left)},
        {"action.rotateRight", QKeySequence(Qt::CTRL | Qt::Key_Right)},
        {"action.duo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U)},
    };
    for (const auto &s : shortcuts)
        EXPECT_EQ(find<QAction>(QString::fromLatin1(s.action))->shortcut(), s.keys) << s.action;

    // Ctrl+Shift+B hides the hull; the entry is checked while it shows.
    QAction *bezel = find<QAction>(QStringLiteral("action.bezel"));
    EXPECT_TRUE(bezel->isChecked());
    QTest::keyClick(window.get(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(model->view().showBezel());
    EXPECT_FALSE(bezel->isChecked());

    // With a tip link the help menu holds the tip entry, which thanks
    // supporters differently.
    SupportState::Services services;
    services.linkText = QStringLiteral("https://tips.example.com");
    services.now = [] { return QDateTime::currentDateTimeUtc(); };
    services.schedule = [](int, std::function<void()>) {};
    SupportState linked(settings.get(), services);
    MainWindow tipped(*model, linked);
    QAction *tip = tipped.findChild<QAction *>(QStringLiteral("action.tip"));
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), QStringLiteral("Vitrolan unterstützen …"));
    tipped.openAddress(QStringLiteral("vitrolan://danke"));
    EXPECT_TRUE(linked.showThanks());
    EXPECT_EQ(tip->text(), QStringLiteral("Vitrolan erneut unterstützen …"));
}

TEST_F(WindowTest, ResizingRecordsTheFitAndPinchZooms)
{
    openDemoApp();
    const double wide = model->view().lastFitScale();
    window->resize(1100, 700);
    QCoreApplication::processEvents();
    EXPECT_LT(model->view().lastFitScale(), wide) << "a smaller canvas fits a smaller device";
    EXPECT_DOUBLE_EQ(model->view().lastFitScale(), stage()->fit().scale);

    // A pinch begun while fitting starts at the fit scale.
    const double fit = stage()->fit().scale;
    const QPointF at(stage()->viewport()->rect().center());
    const auto gesture = [&](Qt::NativeGestureType type, double value) {
        QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, at, at, stage()->viewport()->mapToGlobal(at),
                                  value, QPointF());
        QApplication::sendEvent(stage()->viewport(), &event);
    };
    gesture(Qt::BeginNativeGesture, 0);
    gesture(Qt::ZoomNativeGesture, 0.5);
    EXPECT_NEAR(model->view().zoom().factor(), fit * 1.5, 1e-12);
    gesture(Qt::ZoomNativeGesture, 0.5);
    EXPECT_NEAR(model->view().zoom().factor(), std::min(fit * 2, 3.0), 1e-12) << "from the gesture's start";
    gesture(Qt::EndNativeGesture, 0);
    const double pinched = model->view().zoom().factor();
    // A fixed factor stays when the window changes size.
    window->resize(1300, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(model->view().zoom(), ZoomMode::scale(pinched));
}

TEST_F(WindowTest, FailedLoadShowsTheErrorAndRetries)
{
    // An identifier the demo store does not know: 404.
    model->select(model->lists().ref(QStringLiteral("999999")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return canvas()->state() == CanvasState::error; }, kPatience));
    auto *text = find<QLabel>(QStringLiteral("canvas.error.text"));
    EXPECT_EQ(text->text(), *model->loaded().error()) << "shown as the model holds it";
    // Retrying runs the load again: loading, then the same failure.
    bool sawLoading = false;
    watchFields(model->loaded(), {ProductLoad::Field::loading}, window.get(), [&] { sawLoading |= model->loaded().loading(); });
    click(QStringLiteral("canvas.retry"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sawLoading && !model->loaded().loading(); }, kPatience));
    EXPECT_EQ(canvas()->state(), CanvasState::error);
}

namespace {

// The sidebar's rows of one app id, as row numbers.
QList<int> rowsOf(SidebarView *sidebar, const QString &id)
{
    QList<int> found;
    const auto &rows = sidebar->rowModel()->rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].kind == SidebarRow::Kind::app && rows[i].id == id)
            found.append(i);
    }
    return found;
}

void clickRow(SidebarView *sidebar, int row)
{
    QListView *list = sidebar->list();
    list->scrollTo(sidebar->rowModel()->index(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(sidebar->rowModel()->index(row)).center());
}

} // namespace

TEST_F(WindowTest, SearchPickWatchAndReopenFromTheSidebar)
{
    auto *sidebar = find<SidebarView>(QStringLiteral("sidebar"));
    ASSERT_TRUE(sidebar);
    // The wait after typing ends on the next turn rather than after 0.3 s.
    sidebar->debounce().setTimer(
        [](int, QObject *context, std::function<void()> fire) { QTimer::singleShot(0, context, std::move(fire)); });
    QTest::keyClicks(find<QLineEdit>(QStringLiteral("sidebarSearch")), QStringLiteral("Lumenote"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rowsOf(sidebar, kDemoApp).isEmpty(); }, kPatience));

    clickRow(sidebar, rowsOf(sidebar, kDemoApp).first());
    ASSERT_TRUE(QTest::qWaitFor([this] { return canvas()->state() == CanvasState::stage; }, kPatience));
    EXPECT_EQ(model->store().selectedApp()->id, kDemoApp);

    std::unique_ptr<QMenu> menu(sidebar->menuFor(rowsOf(sidebar, kDemoApp).first()));
    ASSERT_TRUE(menu);
    choose(menu.get(), QStringLiteral("rowWatch"));
    EXPECT_TRUE(model->lists().isWatched(kDemoApp));

    // Back to the lists: the app stands under "Beobachtet" and under
    // "Zuletzt angesehen", both rows selected.
    find<QLineEdit>(QStringLiteral("sidebarSearch"))->clear();
    ASSERT_EQ(rowsOf(sidebar, kDemoApp).size(), 2);
    for (int row : rowsOf(sidebar, kDemoApp))
        EXPECT_TRUE(sidebar->list()->selectionModel()->isSelected(sidebar->rowModel()->index(row)));

    // Another app, then the watched one again from its row.
    model->select(model->lists().ref(QStringLiteral("1663500002")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return model->store().selectedApp()->id == QStringLiteral("1663500002"); }, kPatience));
    const auto &rows = sidebar->rowModel()->rows();
    const int watchedRow = rowsOf(sidebar, kDemoApp).first();
    ASSERT_EQ(rows[watchedRow - 1].text, QStringLiteral("Beobachtet"));
    clickRow(sidebar, watchedRow);
    EXPECT_EQ(model->store().selectedApp()->id, kDemoApp);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !model->loaded().loading() && canvas()->state() == CanvasState::stage; }, kPatience));
}

TEST_F(WindowTest, InspectorFromTheBadgeSwitchesTheVariantAndCopiesTheAddress)
{
    openDemoApp();
    model->view().setShowInspector(false);
    auto *inspector = find<InspectorView>(QStringLiteral("inspector"));
    ASSERT_TRUE(inspector);
    EXPECT_FALSE(inspector->isVisible());
    QTest::mouseClick(tiles().first()->badge(), Qt::LeftButton);
    ASSERT_TRUE(inspector->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->findChild<QComboBox *>(QStringLiteral("inspector.variant")); }, kPatience));
    EXPECT_TRUE(window->findChild<QGroupBox *>(QStringLiteral("inspector.section.delivery")));
    EXPECT_TRUE(window->findChild<QGroupBox *>(QStringLiteral("inspector.section.chain")));

    // The picker with the keyboard: the second variant.
    auto *picker = find<QComboBox>(QStringLiteral("inspector.variant"));
    ASSERT_EQ(picker->count(), 2);
    EXPECT_EQ(picker->currentIndex(), 0);
    const QString second = picker->itemData(1).toString();
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Down);
    EXPECT_EQ(model->view().variantID(), second);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            auto *now = window->findChild<QComboBox *>(QStringLiteral("inspector.variant"));
            return now && now->currentIndex() == 1;
        },
        kPatience));

    // The details open on a click and stay open through rebuilds; the
    // button copies the catalog request's address alone.
    auto *toggle = find<QToolButton>(QStringLiteral("inspector.detailsToggle"));
    QTest::mouseClick(toggle, Qt::LeftButton);
    auto *copy = find<QPushButton>(QStringLiteral("inspector.copyAPI"));
    ASSERT_TRUE(copy->isVisible());
    // The open details make the column taller than the window: it scrolls.
    EXPECT_GT(inspector->verticalScrollBar()->maximum(), 0);
    QApplication::clipboard()->setText(QStringLiteral("old"));
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), model->loaded().product()->requestURL.toString(QUrl::FullyEncoded));
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(store->base()));
    model->view().setVariantID(QStringLiteral("default/default"));
    const bool back =
        QTest::qWaitFor([&] { return find<QComboBox>(QStringLiteral("inspector.variant"))->currentIndex() == 0; }, kPatience);
    ASSERT_TRUE(back);
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("inspector.copyAPI"))->isVisible());
}

TEST_F(WindowTest, SettingsFromEveryEntryFillDeineApps)
{
    auto *sidebar = find<SidebarView>(QStringLiteral("sidebar"));
    // The sidebar's link stands alone under "Deine Apps" while no developer is set.
    ASSERT_EQ(sidebar->rowModel()->rows().value(1).kind, SidebarRow::Kind::settingsLink);

    // The menu shortcut.
    QTest::keyClick(window.get(), Qt::Key_Comma, Qt::ControlModifier);
    SettingsWindow *settings = window->settingsWindow();
    ASSERT_TRUE(settings);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
    settings->hide();
    // The welcome view's link and the sidebar's link open the same window.
    click(QStringLiteral("canvas.welcome.settings"));
    EXPECT_TRUE(settings->isVisible());
    settings->hide();
    clickRow(sidebar, 1);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(window->settingsWindow(), settings);

    // A pasted developer page link stores its digits; the own apps fill the sidebar.
    auto *field = settings->findChild<QLineEdit *>(QStringLiteral("settings.developer"));
    ASSERT_TRUE(field);
    QTest::keyClicks(field, store->base() + QStringLiteral("/de/developer/nordlicht-studio/id1663000001"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(model->settings().developerID(), QStringLiteral("1663000001"));
    EXPECT_EQ(field->text(), QStringLiteral("1663000001"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->lists().ownApps().isEmpty(); }, kPatience));
    const auto &rows = sidebar->rowModel()->rows();
    ASSERT_EQ(rows.first().text, QStringLiteral("Deine Apps"));
    EXPECT_EQ(rows.value(1).kind, SidebarRow::Kind::app);
    EXPECT_EQ(rows.value(1).id, model->lists().ownApps().first().id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->lists().developerName().has_value(); }, kPatience));
    EXPECT_EQ(settings->findChild<QLabel *>(QStringLiteral("settings.developerName"))->text(),
              QStringLiteral("Nordlicht Studio"));
    EXPECT_EQ(settings->findChild<QLabel *>(QStringLiteral("settings.appCount"))->text(),
              QString::number(model->lists().ownApps().size()));

    // An edit without Return is dropped when the window closes.
    QTest::keyClicks(field, QStringLiteral("99"));
    settings->close();
    window->openSettings();
    EXPECT_EQ(field->text(), QStringLiteral("1663000001"));
    EXPECT_EQ(model->settings().developerID(), QStringLiteral("1663000001"));
}

TEST_F(WindowTest, TipSheetsFollowTheTipState)
{
    support->setShowPrompt(true);
    auto *prompt = window->findChild<SupportPromptDialog *>(QStringLiteral("supportPrompt"));
    ASSERT_TRUE(prompt);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(prompt));
    QTest::keyClick(prompt, Qt::Key_Escape);
    EXPECT_FALSE(support->showPrompt());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->findChild<SupportPromptDialog *>(); }, kPatience));

    // An address whose scheme is written differently is not the thanks address.
    window->openAddress(QStringLiteral("VITROLAN://danke"));
    EXPECT_FALSE(support->showThanks());
    window->openAddress(QStringLiteral("vitrolan://danke"));
    auto *thanks = window->findChild<SupportThanksDialog *>(QStringLiteral("supportThanks"));
    ASSERT_TRUE(thanks);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(thanks));
    QTest::keyClick(thanks, Qt::Key_Return);
    EXPECT_FALSE(support->showThanks());
}

// Whole-window pictures for looking at, in light and dark, German and
// English, with sidebar, canvas and inspector. Runs only when
// VITROLAN_SCREENSHOT_DIR names a folder (use a real X server: xvfb-run -a).
TEST_F(WindowTest, ScreenshotsForReview)
{
    // With VITROLAN_SCREENSHOT_DIR set the pictures are kept for a look.
    QTemporaryDir scratch;
    const QString kept = qEnvironmentVariable("VITROLAN_SCREENSHOT_DIR");
    const QString folder = kept.isEmpty() ? scratch.path() : kept;
    QApplication::setStyle(QStringLiteral("Fusion"));
    AppRef other = model->lists().ref(QStringLiteral("1663500007"));
    model->lists().setWatched({model->lists().ref(kDemoApp)});
    model->lists().setRecents({other});
    for (const auto look : {WindowAppearance::Look::light, WindowAppearance::Look::dark}) {
        for (const bool german : {true, false}) {
            QApplication::setPalette(WindowAppearance::palette(look));
            AppLanguage::setGermanForTesting(german);
            // A fresh load for every picture, so the new window draws it.
            model->store().setSelectedApp(std::nullopt);
            model->loaded().setProduct(std::nullopt);
            window = std::make_unique<MainWindow>(*model, *support);
            window->setWindowScheme(look == WindowAppearance::Look::dark ? kit::ColorScheme::Dark : kit::ColorScheme::Light);
            window->resize(1440, 920);
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            model->view().setShowInspector(true);
            openDemoApp();
            ASSERT_TRUE(QTest::qWaitFor(
                [this] {
                    auto *inspector = window->findChild<InspectorView *>(QStringLiteral("inspector"));
                    return !model->loaded().loading() && !inspector->sections().isEmpty();
                },
                kPatience));
            if (auto *toggle = window->findChild<QToolButton *>(QStringLiteral("inspector.detailsToggle")))
                toggle->setChecked(true);
            // For the picture only: until the thumbnails have arrived (a
            // failed one just ends the wait at the bound).
            auto *inspector = window->findChild<InspectorView *>(QStringLiteral("inspector"));
            static_cast<void>(QTest::qWaitFor([&] { return !inspector->loadingThumbnails(); }, 5000));
            const QString name =
                QStringLiteral("%1/window-%2-%3.png")
                    .arg(folder, look == WindowAppearance::Look::dark ? QStringLiteral("dark") : QStringLiteral("light"),
                         german ? QStringLiteral("de") : QStringLiteral("en"));
            const QImage picture = window->grab().toImage();
            EXPECT_EQ(picture.size(), window->size() * window->devicePixelRatio());
            // Sidebar, canvas and inspector side by side, each with room.
            for (const char *column : {"sidebar", "inspector"}) {
                const QWidget *widget = window->findChild<QWidget *>(QLatin1String(column));
                ASSERT_NE(widget, nullptr) << column;
                EXPECT_TRUE(widget->isVisible()) << column;
                EXPECT_GT(widget->width(), 100) << column;
            }
            EXPECT_TRUE(picture.save(name));
        }
    }
    AppLanguage::setGermanForTesting(true);
}

TEST_F(WindowTest, ViewMenuShowsAndHidesTheColumns)
{
    auto *sidebar = find<SidebarView>(QStringLiteral("sidebar"));
    auto *inspector = find<InspectorView>(QStringLiteral("inspector"));
    QAction *sidebarEntry = find<QAction>(QStringLiteral("action.sidebar"));
    QAction *inspectorEntry = find<QAction>(QStringLiteral("action.inspector"));
    ASSERT_TRUE(sidebarEntry && inspectorEntry);
    EXPECT_EQ(sidebarEntry->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    EXPECT_EQ(inspectorEntry->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
    // Both at the top of the view menu.
    auto *view = find<QMenu>(QStringLiteral("menu.view"));
    EXPECT_EQ(view->actions().value(0), sidebarEntry);
    EXPECT_EQ(view->actions().value(1), inspectorEntry);

    model->view().setShowInspector(true);
    ASSERT_TRUE(sidebar->isVisible());
    ASSERT_TRUE(inspector->isVisible());
    EXPECT_EQ(sidebarEntry->text(), QStringLiteral("Seitenleiste ausblenden"));
    EXPECT_EQ(inspectorEntry->text(), QStringLiteral("Inspektor ausblenden"));

    // The keys, wherever the focus is.
    find<QLineEdit>(QStringLiteral("sidebarSearch"))->setFocus();
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(sidebar->isVisible());
    EXPECT_EQ(sidebarEntry->text(), QStringLiteral("Seitenleiste einblenden"));
    QTest::keyClick(window.get(), Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(model->view().showInspector());
    EXPECT_FALSE(inspector->isVisible());
    EXPECT_EQ(inspectorEntry->text(), QStringLiteral("Inspektor einblenden"));
    // The canvas takes the room of both columns.
    QApplication::processEvents();
    EXPECT_EQ(canvas()->width(), window->splitter()->width());

    // From the menu, and the toolbar's button: the titles follow either way.
    choose(view, QStringLiteral("action.sidebar"));
    EXPECT_TRUE(sidebar->isVisible());
    EXPECT_EQ(sidebarEntry->text(), QStringLiteral("Seitenleiste ausblenden"));
    click(QStringLiteral("toolbar.inspector"));
    EXPECT_TRUE(model->view().showInspector());
    EXPECT_TRUE(inspector->isVisible());
    EXPECT_EQ(inspectorEntry->text(), QStringLiteral("Inspektor ausblenden"));
    // Shown again at its ideal width.
    QApplication::processEvents();
    EXPECT_EQ(inspector->width(), 320);
    choose(view, QStringLiteral("action.inspector"));
    EXPECT_FALSE(model->view().showInspector());
    EXPECT_EQ(inspectorEntry->text(), QStringLiteral("Inspektor einblenden"));
    // Hidden by anyone else, the sidebar entry still names the way back.
    sidebar->hide();
    EXPECT_EQ(sidebarEntry->text(), QStringLiteral("Seitenleiste einblenden"));

    // The English titles.
    AppLanguage::setGermanForTesting(false);
    MainWindow english(*model, *support);
    EXPECT_EQ(english.findChild<QAction *>(QStringLiteral("action.sidebar"))->text(), QStringLiteral("Hide Sidebar"));
    EXPECT_EQ(english.findChild<QAction *>(QStringLiteral("action.inspector"))->text(), QStringLiteral("Show Inspector"));
    AppLanguage::setGermanForTesting(true);
}

TEST_F(WindowTest, ColumnsOpenAtTheirIdealWidthsAndTheContentKeepsItsMinimum)
{
    model->view().setShowInspector(true);
    auto *sidebar = find<SidebarView>(QStringLiteral("sidebar"));
    auto *inspector = find<InspectorView>(QStringLiteral("inspector"));
    EXPECT_EQ(sidebar->width(), 260);
    EXPECT_EQ(inspector->width(), 320);
    // The smallest window leaves the content under menu and toolbar at
    // 1000 x 640, not the whole window.
    window->resize(1, 1);
    QApplication::processEvents();
    EXPECT_EQ(window->splitter()->size(), QSize(1000, 640));
    EXPECT_GT(window->height(), 640);
}

TEST_F(WindowTest, EveryTextShowsWholeAtTheMinimumSize)
{
    for (const bool german : {true, false}) {
        SCOPED_TRACE(german ? "German" : "English");
        AppLanguage::setGermanForTesting(german);
        model->store().setSelectedApp(std::nullopt);
        model->loaded().setProduct(std::nullopt);
        model->view().setShowInspector(true);
        // The launch would reopen the app of the last round.
        settings->remove(QStringLiteral("lastApp"));
        window = std::make_unique<MainWindow>(*model, *support);
        window->resize(1, 1);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::processEvents();
        ASSERT_EQ(window->splitter()->size(), QSize(1000, 640));

        // The welcome view beside the inspector's empty state; the settings
        // link in the tint colour.
        ASSERT_EQ(canvas()->state(), CanvasState::welcome);
        EXPECT_EQ(clippedTexts(window.get()).join(QLatin1Char('\n')).toStdString(), "");
        auto *link = find<QPushButton>(QStringLiteral("canvas.welcome.settings"));
        const QColor tint = link->palette().color(QPalette::Link);
        const QImage drawn = link->grab().toImage();
        int tinted = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                tinted +=
                    std::abs(c.red() - tint.red()) + std::abs(c.green() - tint.green()) + std::abs(c.blue() - tint.blue()) < 40;
            }
        }
        EXPECT_GT(tinted, 20) << "the link's text is drawn in the tint colour";

        // The failure view: an app the storefront does not sell.
        model->setStorefront(QStringLiteral("jp"));
        model->select(model->lists().ref(QStringLiteral("1663500003")));
        ASSERT_TRUE(QTest::qWaitFor([this] { return canvas()->state() == CanvasState::error; }, kPatience));
        QApplication::processEvents();
        EXPECT_EQ(clippedTexts(window.get()).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_TRUE(find<QLabel>(QStringLiteral("canvas.error.text"))->text().contains(QStringLiteral("jp")));
        model->setStorefront(QStringLiteral("de"));

        // The settings window and both tip sheets.
        window->openSettings();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->settingsWindow()));
        EXPECT_EQ(clippedTexts(window->settingsWindow()).join(QLatin1Char('\n')).toStdString(), "");
        window->settingsWindow()->close();
        for (const char *sheet : {"supportPrompt", "supportThanks"}) {
            if (QLatin1String(sheet) == QLatin1String("supportPrompt"))
                support->setShowPrompt(true);
            else
                support->setShowThanks(true);
            auto *dialog = window->findChild<QDialog *>(QLatin1String(sheet));
            ASSERT_TRUE(dialog) << sheet;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            EXPECT_EQ(clippedTexts(dialog).join(QLatin1Char('\n')).toStdString(), "") << sheet;
            support->setShowPrompt(false);
            support->setShowThanks(false);
        }
    }
    AppLanguage::setGermanForTesting(true);
}

TEST_F(WindowTest, ComparisonTilesAndTheInspectorFitTheirRoom)
{
    // A font wide enough that model names wrap to three lines in the
    // narrowest columns.
    QFont wide = stage()->font();
    wide.setPointSizeF(wide.pointSizeF() * 2);
    stage()->setFont(wide);
    model->view().setShowInspector(true);
    window->resize(1, 1);
    openDemoApp();
    model->setCompare(CompareMode::models);
    ASSERT_TRUE(QTest::qWaitFor([this] { return tiles().size() > 4; }, kPatience));
    QApplication::processEvents();

    int threeLines = 0;
    for (DeviceTile *tile : tiles()) {
        const QLabel *caption = tile->caption();
        ASSERT_TRUE(caption->isVisible());
        const int lineSpacing = caption->fontMetrics().lineSpacing();
        const int needed = std::min(caption->heightForWidth(caption->width()), 3 * lineSpacing);
        threeLines += needed >= 3 * lineSpacing - 1;
        EXPECT_GE(caption->height(), needed) << caption->text().toStdString();
        // Caption and badge within the tile, the badge under the caption.
        EXPECT_TRUE(tile->rect().contains(caption->geometry())) << caption->text().toStdString();
        EXPECT_TRUE(tile->rect().contains(tile->badge()->geometry())) << caption->text().toStdString();
        EXPECT_GE(tile->badge()->y(), caption->geometry().bottom()) << caption->text().toStdString();
    }
    EXPECT_GT(threeLines, 0) << "no caption needed three lines";

    // The inspector compares every model; its content stays inside the column.
    auto *inspector = find<InspectorView>(QStringLiteral("inspector"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window->findChild<QGroupBox *>(QStringLiteral("inspector.section.compare")); }, kPatience));
    QApplication::processEvents();
    const int column = inspector->viewport()->width();
    EXPECT_LE(inspector->widget()->width(), column);
    for (const QGroupBox *box : inspector->widget()->findChildren<QGroupBox *>()) {
        const QRect inViewport(box->mapTo(inspector->viewport(), QPoint(0, 0)), box->size());
        EXPECT_LE(inViewport.right(), column - 1) << box->objectName().toStdString();
    }
    EXPECT_EQ(clippedTexts(inspector).join(QLatin1Char('\n')).toStdString(), "");
    // Every compared model's value stands on its name's row.
    const auto *compare = window->findChild<QGroupBox *>(QStringLiteral("inspector.section.compare"));
    const auto *grid = qobject_cast<const QGridLayout *>(compare->layout());
    ASSERT_TRUE(grid);
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QLayoutItem *name = grid->itemAtPosition(row, 0);
        const QLayoutItem *value = grid->itemAtPosition(row, 1);
        if (!name || !value || name == value)
            continue;
        EXPECT_LT(value->geometry().top(), name->geometry().bottom()) << row;
        EXPECT_GT(value->geometry().left(), name->geometry().left()) << row;
        // The value itself whole on one line.
        if (const QWidget *field = value->widget()) {
            for (const QLabel *label : field->findChildren<QLabel *>()) {
                if (!label->text().isEmpty())
                    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << row;
            }
        }
    }
}

TEST_F(WindowTest, InspectorThumbnailsAskForThreePixelsPerPoint)
{
    // Nothing cached: every thumbnail arrives after its row is shown.
    ImageCache::shared().clear();
    model->view().setShowInspector(true);
    openDemoApp();
    auto *inspector = find<InspectorView>(QStringLiteral("inspector"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !inspector->sections().isEmpty() && inspector->loadingThumbnails(); }, kPatience));
    const QPointer<QWidget> rows = inspector->widget();
    QList<QUrl> expected;
    for (const InspectorRows::Section &section : inspector->sections()) {
        for (const InspectorRows::Row &row : section.rows) {
            if (row.kind == InspectorRows::Row::Kind::set && row.thumbnail)
                expected << *row.thumbnail->urlFor(120, QStringLiteral("jpg"));
        }
    }
    ASSERT_FALSE(expected.isEmpty());
    for (const QUrl &address : expected)
        EXPECT_TRUE(address.toString().contains(QStringLiteral("/120x"))) << address.toString().toStdString();
    // Every thumbnail arrives at 120 pixels: the inspector asked for exactly those.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !inspector->loadingThumbnails(); }, kPatience));
    for (const QUrl &address : expected)
        EXPECT_TRUE(ImageCache::shared().image(address).has_value()) << address.toString().toStdString();
    // Each arrived picture was drawn into its row's label; the rows were not
    // made anew for it (that held the first page back once per picture).
    EXPECT_EQ(inspector->widget(), rows.data());
    const QList<QLabel *> thumbnails = inspector->findChildren<QLabel *>(QStringLiteral("inspector.thumbnail"));
    ASSERT_GE(thumbnails.size(), expected.size());
    for (const QLabel *label : thumbnails) {
        // A placeholder is one colour; a screenshot is not.
        const QImage picture = label->pixmap().toImage();
        QSet<QRgb> colours;
        for (int x = 2; x < picture.width() - 2; ++x)
            colours.insert(picture.pixel(x, picture.height() / 2));
        EXPECT_GT(colours.size(), 1);
    }
}

TEST_F(WindowTest, ToolbarMenuArrowsStandApartAndThePickerStaysPut)
{
    auto *picker = find<QWidget>(QStringLiteral("devicePicker"));
    auto *iPhone = find<QToolButton>(QStringLiteral("family.iPhone"));
    QTest::mouseClick(iPhone, Qt::LeftButton);
    QApplication::processEvents();
    const QPoint segments = iPhone->mapTo(window.get(), QPoint(0, 0));
    const int width = picker->width();
    for (const char *family : {"duo", "iPad", "mac", "iPhone", "duo"}) {
        QTest::mouseClick(find<QToolButton>(QStringLiteral("family.") + QLatin1String(family)), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(iPhone->mapTo(window.get(), QPoint(0, 0)), segments) << family;
        EXPECT_EQ(picker->width(), width) << family;
    }

    // The Duo's state, the model and the toolbar's menus: the arrow right of
    // the label, the label wide enough for its text.
    model->device().setFamily(DeviceFamily::duo);
    ASSERT_EQ(find<QToolButton>(QStringLiteral("duoState"))->text(), QStringLiteral("Zugeklappt"));
    for (const char *name : {"duoState", "modelMenu", "toolbar.appearance", "toolbar.compare"}) {
        if (QLatin1String(name) == QLatin1String("modelMenu"))
            model->device().setFamily(DeviceFamily::iPhone);
        auto *button = qobject_cast<MenuButton *>(find<QToolButton>(QLatin1String(name)));
        ASSERT_TRUE(button) << name;
        const MenuButton::Parts parts = button->parts();
        EXPECT_TRUE(button->rect().contains(parts.arrow)) << name;
        EXPECT_GT(parts.arrow.left(), parts.label.right()) << name;
        if (button->toolButtonStyle() == Qt::ToolButtonTextOnly)
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), parts.label.width() - 4) << name;
        else
            EXPECT_LE(button->iconSize().width(), parts.label.width() - 4) << name;
    }
}
