#include "DumpDiff.h"

#include <gtest/gtest.h>

// A failing dump comparison must point at the first line that moved, with
// both versions of it, whichever side runs longer.
TEST(DumpDiff, NamesTheFirstDifferingLineWithBothVersions)
{
    const struct {
        const char *name;
        QString expected, actual;
        QStringList shown;  // lines the message must hold
        QStringList hidden; // lines it must not
    } cases[] = {
        {"same", "a\nb\n", "a\nb\n", {}, {}},
        {"changed line",
         "a\nb\nc\nd\ne\nf\n",
         "a\nb\nc\nd\nX\nf\n",
         {"line 5", "   b", "   c", "   d", "-  e", "+  X"},
         {"   a"}},
        {"dump grew", "a\n", "a\nb\n", {"line 2", "+  b"}, {}},
        {"dump shrank", "a\nb\n", "a\n", {"line 2", "-  b"}, {}},
        {"changed first line", "a\nb\n", "z\nb\n", {"line 1", "-  a", "+  z"}, {}},
    };
    for (const auto &c : cases) {
        const QString message = DumpDiff::firstDifference(c.expected, c.actual);
        EXPECT_EQ(message.isEmpty(), c.expected == c.actual) << c.name;
        for (const QString &line : c.shown)
            EXPECT_TRUE(message.contains(line)) << c.name << ": " << line.toStdString() << " in\n" << message.toStdString();
        for (const QString &line : c.hidden)
            EXPECT_FALSE(message.contains(line)) << c.name << ": " << line.toStdString();
    }
}

// Only a few lines of each side: a dump that differs everywhere after one
// moved section stays readable in the test output.
TEST(DumpDiff, ShowsOnlyTheStartOfEachSideAfterTheDifference)
{
    QString expected, actual;
    for (int i = 0; i < 100; ++i) {
        expected += QStringLiteral("old %1\n").arg(i);
        actual += QStringLiteral("new %1\n").arg(i);
    }
    const QString message = DumpDiff::firstDifference(expected, actual);
    EXPECT_TRUE(message.contains(QStringLiteral("old %1").arg(DumpDiff::shownLines - 1)));
    EXPECT_FALSE(message.contains(QStringLiteral("old %1\n").arg(DumpDiff::shownLines)));
    EXPECT_FALSE(message.contains(QStringLiteral("new %1\n").arg(DumpDiff::shownLines)));
}
