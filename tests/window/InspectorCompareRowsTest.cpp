/*
 * Opens the demo app with `compare.2` chosen, waits until its comparison rows are settled, then
 * sets the inspector column to three widths and measures the labels as Qt laid them out. The
 * fixture's helper reads real geometry, so events have to run after each resize before it is
 * called. It returns one line per offending row, and an empty result means the layout holds.
 */
#include "WindowFixture.h"

namespace {

class InspectorCompareRowsTest : public WindowFixture {
protected:
    // The rows of the "Vergleich" section whose title wraps although the row
    // has room beside its value, described for the failure message. A title
    // may wrap only when it already takes everything its value leaves.
    QStringList titlesWrappedBesideRoom() const
    {
        QStringList out;
        const auto *box = window->findChild<QGroupBox *>(QStringLiteral("inspector.section.compare"));
        const auto *grid = box ? qobject_cast<const QGridLayout *>(box->layout()) : nullptr;
        // A missing section counts as a failure, so the test cannot pass by measuring nothing.
        if (!grid)
            return {QStringLiteral("no comparison section")};
        for (int line = 0; line < grid->rowCount(); ++line) {
            const QLayoutItem *titleItem = grid->itemAtPosition(line, 0);
            const QLayoutItem *valueItem = grid->itemAtPosition(line, 1);
            const auto *title = titleItem ? qobject_cast<const QLabel *>(titleItem->widget()) : nullptr;
            if (!title || !valueItem || !valueItem->widget())
                continue;
            const QWidget *value = valueItem->widget();
            // At unlimited width nothing wraps, so a greater height at the real width means the
            // title wrapped.
            const int oneLine = title->heightForWidth(QWIDGETSIZE_MAX);
            if (title->heightForWidth(title->width()) <= oneLine)
                continue;
            // right() is the last pixel inside, hence the + 1. A title starting at 10 and a value
            // ending at 289 give 280; a value hint of 80 and a spacing of 8 leave 192, so a title
            // wrapped at 150 is reported and one at 191 is not.
            const int row = value->geometry().right() - title->geometry().left() + 1;
            const int room = row - value->sizeHint().width() - grid->horizontalSpacing();
            if (title->width() < room - 1) {
                out << QStringLiteral("\"%1\" wraps at %2 px of %3 px free").arg(title->text()).arg(title->width()).arg(room);
            }
        }
        return out;
    }
};

} // namespace

TEST_F(InspectorCompareRowsTest, LanguageTitlesTakeTheFreeWidthOfTheirRow)
{
    model->view().setShowInspector(true);
    openDemoApp();
    choose(find<QToolButton>(QStringLiteral("toolbar.compare"))->menu(), QStringLiteral("compare.2"));
    auto *inspector = find<InspectorView>(QStringLiteral("inspector"));
    // Every language arrived, so each row shows its set and status.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const InspectorRows::Section &section : inspector->sections()) {
                if (section.id != QLatin1String("compare"))
                    continue;
                // none_of also holds for an empty list, so emptiness is tested first.
                return !section.rows.isEmpty()
                       && std::none_of(section.rows.begin(), section.rows.end(), [](const auto &row) { return row.pending; });
            }
            return false;
        },
        kPatience));
    QApplication::processEvents();
    QStringList titles;
    for (const QLabel *label : inspector->findChildren<QLabel *>(QStringLiteral("inspector.title")))
        titles << label->text();
    ASSERT_TRUE(titles.contains(QStringLiteral("Englisch (Vereinigtes Königreich)"))) << titles.join(", ").toStdString();

    // At the column's ideal, smallest and largest widths.
    for (const int width : {320, 280, 420}) {
        SCOPED_TRACE(width);
        QList<int> sizes = window->splitter()->sizes();
        const int column = window->splitter()->indexOf(inspector);
        // Pane 1 takes the difference before the column's old size is overwritten, which keeps the
        // total: going from 320 to 280 gives it 40.
        sizes[1] += sizes[column] - width;
        sizes[column] = width;
        window->splitter()->setSizes(sizes);
        QApplication::processEvents();
        // A splitter may adjust requested sizes to its widgets' limits.
        ASSERT_EQ(inspector->width(), width);
        EXPECT_EQ(titlesWrappedBesideRoom().join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(clippedTexts(inspector).join(QLatin1Char('\n')).toStdString(), "");
    }
}
