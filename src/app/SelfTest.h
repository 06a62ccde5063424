#pragma once

#include "app/SelfTestReport.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <functional>

// "--selftest": prints the report to standard output without any window.
//
// The calling (main) thread blocks on a semaphore while the report runs on a
// thread of its own with its own event loop, which also carries the store
// requests (the store client keeps one network manager per thread). The
// semaphore is released exactly once, as the last step of that thread, on
// every path, so a report that fails in an unforeseen way still ends.
namespace SelfTest {

// Runs the report for the arguments after "--selftest", writing UTF-8 lines
// to standard output, and returns when it is complete (also after an error
// line).
void run(const QStringList &arguments);
void run(const QStringList &arguments, const SelfTestReport::Print &print);

// The blocking run of any report work. Work that throws, or whose coroutine
// fails, ends the report with "Fehler: " and what went wrong instead of
// leaving the caller waiting.
void runBlocking(const std::function<QCoro::Task<>()> &work, const SelfTestReport::Print &print);

} // namespace SelfTest
