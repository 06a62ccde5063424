#include "app/CommandLine.h"

#include <QCoreApplication>
#include <cstdio>

namespace CommandLine {

int run(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::fputs("Vitrolan: noch nicht verfügbar.\n", stdout);
    return 0;
}

} // namespace CommandLine
