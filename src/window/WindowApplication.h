#pragma once

#include <QString>
#include <QStringList>

// The window face of the program: Fusion with our light or dark palette, the
// one application state and tip state over the user's settings, the main
// window centred on the screen, and the single running instance that takes
// "vitrolan:" addresses from later starts.
namespace WindowApplication {

// The "vitrolan:" address among the arguments (the desktop passes it as one
// argument), if any; only the tip state ever reads it.
QString addressArgument(const QStringList &arguments);

int run(int argc, char **argv);

} // namespace WindowApplication
