// One libFuzzer harness; which entry it drives is fixed when it is built
// (VITROLAN_FUZZ_TARGET, a name from FuzzEntries::targets()).

#include "FuzzEntries.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

FuzzEntries::Entry entry = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Image plugins and the PDF renderer want a GUI application; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    entry = FuzzEntries::find(QStringLiteral(VITROLAN_FUZZ_TARGET));
    if (!entry) {
        std::fprintf(stderr, "unknown fuzz target %s\n", VITROLAN_FUZZ_TARGET);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    entry(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
