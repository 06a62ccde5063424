#include "FuzzEntries.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// Every input the fuzzers ever crashed, hung or tripped a sanitizer with is
// kept in fuzz/crashes/<target>/ and replayed here through the same entry,
// under the normal compiler: each must now be read (or refused) quietly.
TEST(FuzzReplay, KeptCrashInputsRunCleanThroughTheirEntries)
{
    const QDir crashes(QStringLiteral(VITROLAN_FUZZ_CRASHES));
    ASSERT_TRUE(crashes.exists());
    qsizetype replayed = 0;
    for (const QString &target : crashes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const FuzzEntries::Entry entry = FuzzEntries::find(target);
        ASSERT_NE(entry, nullptr) << "no fuzz target called " << target.toStdString();
        const QDir folder(crashes.filePath(target));
        for (const QString &name : folder.entryList(QDir::Files)) {
            SCOPED_TRACE(QString(target + QLatin1Char('/') + name).toStdString());
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            entry(file.readAll());
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0);
}
