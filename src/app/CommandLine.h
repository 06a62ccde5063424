#pragma once

// Entry dispatch: "--render" anywhere runs the render tool with the arguments
// after it, else "--selftest" runs the self-test, else the window application.
namespace CommandLine {

int run(int argc, char **argv);

} // namespace CommandLine
