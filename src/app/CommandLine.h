#pragma once

#include <QStringList>

// Entry dispatch of the one executable: "--render" anywhere runs the render
// tool with the arguments after it, else "--selftest" runs the self-test,
// else the window application starts.
namespace CommandLine {

enum class Face { render, selfTest, window };

struct Dispatch {
    Face face = Face::window;
    QStringList toolArguments; // the arguments after the first tool word
    bool operator==(const Dispatch &) const = default;
};

// Element 0 (the program's path) takes part in the search like every other
// element. Only whole, case-sensitive arguments count as tool words.
Dispatch dispatch(const QStringList &arguments);

// Runs the tool the arguments name; the window face is started by the
// program's entry, which links the window library.
int run(int argc, char **argv);

} // namespace CommandLine
