#include "app/CommandLine.h"

#include <QProcess>
#include <gtest/gtest.h>

using CommandLine::Dispatch;
using CommandLine::Face;

TEST(CommandLineTest, DispatchesOnWholeToolWords)
{
    struct Case {
        QStringList arguments;
        Dispatch expected;
    };
    const QString program = QStringLiteral("/usr/bin/vitrolan");
    const Case cases[] = {
        {{program}, {Face::window, {}}},
        {{program, "--render"}, {Face::render, {}}},
        {{program, "--render", "123", "out.png"}, {Face::render, {"123", "out.png"}}},
        {{program, "--selftest"}, {Face::selfTest, {}}},
        {{program, "--selftest", "1", "us", "-"}, {Face::selfTest, {"1", "us", "-"}}},
        // "--render" wins wherever both words stand.
        {{program, "--selftest", "--render", "9"}, {Face::render, {"9"}}},
        // Only the first tool word starts the tool arguments.
        {{program, "--render", "a", "--render", "b"}, {Face::render, {"a", "--render", "b"}}},
        // A word with a value glued to it is not the tool word.
        {{program, "--render=1"}, {Face::window, {}}},
        {{program, "--Render"}, {Face::window, {}}},
        // The program's own path takes part in the search.
        {{"--selftest", "x"}, {Face::selfTest, {"x"}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CommandLine::dispatch(c.arguments), c.expected) << c.arguments.join(' ').toStdString();
}

// The PDF library and Qt Multimedia (with the libraries they pull in) come
// with the program's own modules, loaded by the first device PDF it reads and
// the first video it plays: a start that does neither, such as the render
// tool's usage text, never loads them.
TEST(CommandLineTest, StartsWithoutLoadingThePdfAndVideoLibraries)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VITROLAN_BINARY), {QStringLiteral("--render")});
    ASSERT_TRUE(process.waitForFinished(60'000));
    EXPECT_EQ(process.exitCode(), 2);
    const QString loaderLog = QString::fromLocal8Bit(process.readAllStandardError());
    ASSERT_TRUE(loaderLog.contains(QLatin1String("libQt6Core"))) << "the loader's log lists every library it loads";
    EXPECT_FALSE(loaderLog.contains(QLatin1String("libpoppler")));
    EXPECT_FALSE(loaderLog.contains(QLatin1String("libQt6Multimedia")));
}
