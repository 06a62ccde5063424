#include "WindowFixture.h"

#include <QToolBar>

namespace {

class ToolbarTest : public WindowFixture {
protected:
    QToolBar *toolbar() const { return find<QToolBar>(QStringLiteral("mainToolbar")); }
    StorefrontButton *storefrontButton() const { return find<StorefrontButton>(QStringLiteral("storefrontButton")); }

    // Opens the storefront popover under its button.
    StorefrontPicker *openPicker()
    {
        QTest::mouseClick(storefrontButton(), Qt::LeftButton);
        StorefrontPicker *picker = storefrontButton()->picker();
        EXPECT_TRUE(picker);
        if (picker) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(picker));
        }
        return picker;
    }

    // Picks a storefront in the popover's list, closes it and waits for the
    // page of that storefront.
    void pickStorefront(const QString &code)
    {
        StorefrontPicker *picker = openPicker();
        ASSERT_TRUE(picker);
        QListWidget *list = picker->list();
        QListWidgetItem *row = nullptr;
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->data(Qt::UserRole).toString() == code)
                row = list->item(i);
        }
        ASSERT_TRUE(row) << code.toStdString();
        list->scrollToItem(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
        QTest::keyClick(picker->search(), Qt::Key_Escape);
        ASSERT_EQ(model->store().storefront(), code);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const std::optional<Product> &product = model->loaded().product();
                return !model->loaded().loading() && product && product->storefront == code;
            },
            kPatience));
        QApplication::processEvents();
    }

    // The toolbar's commands that are not in the row, described for the
    // failure message: hidden (so only in the overflow menu), outside the
    // toolbar, squeezed below their size or on top of another.
    QStringList commandsOutOfTheRow() const
    {
        QStringList out;
        QList<const QWidget *> placed;
        for (QAction *action : toolbar()->actions()) {
            if (!action->isVisible())
                continue;
            const QWidget *widget = toolbar()->widgetForAction(action);
            const QString name =
                widget ? widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className() : action->text();
            if (!widget || !widget->isVisible()) {
                out << name + QStringLiteral(" hidden");
                continue;
            }
            if (!toolbar()->rect().contains(widget->geometry()))
                out << name + QStringLiteral(" outside the toolbar");
            if (widget->width() < widget->minimumSizeHint().width())
                out << name + QStringLiteral(" squeezed");
            for (const QWidget *other : placed) {
                if (widget->geometry().intersects(other->geometry()))
                    out << name + QStringLiteral(" over ") + other->objectName();
            }
            placed << widget;
        }
        // The overflow button ("»") shows only when something is in its menu.
        if (const auto *overflow = toolbar()->findChild<QWidget *>(QStringLiteral("qt_toolbar_ext_button"));
            overflow && overflow->isVisible())
            out << QStringLiteral("overflow button shown");
        return out;
    }
};

} // namespace

TEST_F(ToolbarTest, FamilyButtonsStayPutAcrossStorefronts)
{
    openDemoApp();
    auto *iPhone = find<QToolButton>(QStringLiteral("family.iPhone"));
    // Short and long country codes and language names: "IT · Italienisch",
    // "US · Englisch (Vereinigte Staaten)", "JP · Japanisch" ...
    const QStringList storefronts{QStringLiteral("it"), QStringLiteral("us"), QStringLiteral("jp"),
                                  QStringLiteral("ch"), QStringLiteral("gb"), QStringLiteral("de")};
    for (const bool smallest : {false, true}) {
        SCOPED_TRACE(smallest ? "smallest window" : "default window");
        if (smallest)
            window->resize(1, 1);
        QApplication::processEvents();
        const int x = iPhone->mapTo(window.get(), QPoint(0, 0)).x();
        for (const QString &code : storefronts) {
            pickStorefront(code);
            EXPECT_EQ(iPhone->mapTo(window.get(), QPoint(0, 0)).x(), x) << code.toStdString();
            // With room the button names the language too.
            if (!smallest) {
                EXPECT_TRUE(storefrontButton()->text().contains(QStringLiteral(" · "))) << code.toStdString();
            }
            EXPECT_EQ(commandsOutOfTheRow().join(QStringLiteral("; ")).toStdString(), "") << code.toStdString();
        }
    }
    // In a wide window the picker stands in the middle of the toolbar.
    window->resize(1800, MainWindow::defaultHeight);
    QApplication::processEvents();
    auto *picker = find<QWidget>(QStringLiteral("devicePicker"));
    EXPECT_NEAR(picker->geometry().center().x(), toolbar()->rect().center().x(), 1);
}

TEST_F(ToolbarTest, EveryCommandStaysInTheRowAtTheMinimumWidth)
{
    for (const bool german : {true, false}) {
        SCOPED_TRACE(german ? "German" : "English");
        const LanguageGuard language(german);
        window = std::make_unique<MainWindow>(*model, *support);
        window->resize(1, 1);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // With an app the share menu is there too.
        openDemoApp();
        QApplication::processEvents();
        ASSERT_EQ(window->width(), MainWindow::minimumWidth);
        EXPECT_EQ(commandsOutOfTheRow().join(QStringLiteral("; ")).toStdString(), "");
        // The storefront keeps flag and code.
        EXPECT_TRUE(storefrontButton()->text().contains(QStringLiteral("DE")));
        // Each command answers its click in place.
        click(QStringLiteral("toolbar.inspector"));
        EXPECT_FALSE(model->view().showInspector());
        click(QStringLiteral("toolbar.inspector"));
        EXPECT_TRUE(model->view().showInspector());
    }
}

TEST_F(ToolbarTest, EnterPicksTheOneStorefrontTheSearchLeaves)
{
    StorefrontPicker *picker = openPicker();
    ASSERT_TRUE(picker);
    // Two left ("Italien", "Spanien"): Enter picks neither.
    QTest::keyClicks(picker->search(), QStringLiteral("ien"));
    ASSERT_EQ(picker->list()->count(), 2);
    QTest::keyClick(picker->search(), Qt::Key_Return);
    EXPECT_EQ(model->store().storefront(), QStringLiteral("de"));

    picker->search()->clear();
    QTest::keyClicks(picker->search(), QStringLiteral("ital"));
    ASSERT_EQ(picker->list()->count(), 1);
    QTest::keyClick(picker->search(), Qt::Key_Return);
    EXPECT_EQ(model->store().storefront(), QStringLiteral("it"));
    EXPECT_TRUE(storefrontButton()->text().contains(QStringLiteral("IT")));
    EXPECT_TRUE(picker->isVisible()) << "choosing does not close it";
    // The keypad's Enter too.
    picker->search()->clear();
    QTest::keyClicks(picker->search(), QStringLiteral("Japan"));
    ASSERT_EQ(picker->list()->count(), 1);
    QTest::keyClick(picker->search(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(model->store().storefront(), QStringLiteral("jp"));
}
