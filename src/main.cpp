#include "app/CommandLine.h"
#include "window/WindowApplication.h"

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Without a tool word the window opens; the tools need no window library.
    if (CommandLine::dispatch(arguments).face == CommandLine::Face::window)
        return WindowApplication::run(argc, argv);
    return CommandLine::run(argc, argv);
}
