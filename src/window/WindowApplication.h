#pragma once

#include <QString>
#include <QStringList>

class MainWindow;
class SingleInstance;

// The window face of the program: Fusion with our light or dark palette, the
// one application state and tip state over the user's settings, the main
// window centred on the screen, and the single running instance that takes
// "vitrolan:" addresses from later starts.
namespace WindowApplication {

// The "vitrolan:" address among the arguments (the desktop passes it as one
// argument), if any; only the tip state ever reads it.
QString addressArgument(const QStringList &arguments);

// Lines from later starts reach the window: an address is opened as a first
// start opens its own, and every line brings the window forward.
void takeHandOvers(SingleInstance &instance, MainWindow &window);

int run(int argc, char **argv);

} // namespace WindowApplication
