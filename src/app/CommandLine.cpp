#include "app/CommandLine.h"

#include <QCoreApplication>
#include <cstdio>

namespace CommandLine {

Dispatch dispatch(const QStringList &arguments)
{
    // "--render" is looked for first, so it wins wherever both words stand.
    for (const auto &[word, face] : {std::pair{QStringLiteral("--render"), Face::render},
                                     std::pair{QStringLiteral("--selftest"), Face::selfTest}}) {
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
    QCoreApplication app(argc, argv);
    std::fputs("Vitrolan: noch nicht verfügbar.\n", stdout);
    return 0;
}

} // namespace CommandLine
