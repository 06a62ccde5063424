#include "app/CommandLine.h"

#include "app/RenderTool.h"
#include "app/SelfTest.h"
#include "catalog/AppLanguage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace CommandLine {

Dispatch dispatch(const QStringList &arguments)
{
    // "--render" is looked for first, so it wins wherever both words stand.
    for (const auto &[word, face] :
         {std::pair{QStringLiteral("--render"), Face::render}, std::pair{QStringLiteral("--selftest"), Face::selfTest}}) {
        const qsizetype at = arguments.indexOf(word);
        if (at >= 0)
            return {face, arguments.mid(at + 1)};
    }
    return {Face::window, {}};
}

int run(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Dispatch d = dispatch(arguments);
    if (d.face == Face::render) {
        // Drawing needs a GUI application (fonts, images) but never a
        // display: without a chosen platform the offscreen one serves.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        AppLanguage::installTranslator();
        RenderTool::run(d.toolArguments);
        // The render task ends the loop with the run's exit status.
        const int status = app.exec();
        // Everything the run leaves behind is done when the loop ends: the
        // picture is renamed into place (or nothing was written) and every
        // line is printed. Tearing the application down (font and platform
        // databases, image cache, network thread, then the exit handlers of
        // some ninety libraries) would only delay the exit a user waits for.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(status);
    }
    if (d.face == Face::selfTest) {
        // A core application is enough and needs no display: the store client
        // uses only Core and Network, and the device library rasterises
        // Xcode's PDF masks and hull pieces with the PDF library straight into
        // QImages (no painter, no fonts, no platform plugin).
        QCoreApplication app(argc, argv);
        AppLanguage::installTranslator();
        SelfTest::run(d.toolArguments);
        // Also after a report that ends with an error line.
        return 0;
    }
    // The window face is started by the program's entry itself (it lives in
    // a library above this one); run() is only asked for the tools.
    return 2;
}

} // namespace CommandLine
