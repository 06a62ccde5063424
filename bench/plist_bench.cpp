// Reading property lists shaped to hang or exhaust a reader, each as large as
// a device file may be (16 MB). Target: every one read or refused in under
// 2 s. The label says which, and how large the file was.

#include "DeepNesting.h"
#include "HostileLists.h"

#include "devices/PropertyList.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace {

// Just below the readers' bound of 16 MiB.
constexpr qint64 kBytes = 16 * 1024 * 1024 - 4096;

struct Shape {
    const char *name;
    std::function<QByteArray()> make;
};

// Each count is the one that fills kBytes, from the bytes the shape takes
// per unit.
const Shape kShapes[] = {
    {"xml/quoted_attribute_arrays", [] { return HostileLists::xmlQuotedAttributeArrays(int(kBytes / 22)); }},
    {"xml/commented_closing_arrays", [] { return HostileLists::xmlCommentedClosingArrays(int(kBytes / 32)); }},
    {"xml/nested_arrays", [] { return DeepNesting::xmlPlist(int(kBytes / 15)); }},
    {"xml/attributes_of_one_element", [] { return HostileLists::xmlManyAttributes(int(kBytes / 12)); }},
    {"xml/declared_attributes", [] { return HostileLists::xmlDeclaredAttributes(int(kBytes / 26)); }},
    {"xml/entity_expansion", [] { return HostileLists::xmlEntityExpansion(int(kBytes / 112)); }},
    {"xml/flat_array", [] { return HostileLists::xmlFlatArray(kBytes / 7); }},
    {"binary/nested_arrays", [] { return DeepNesting::binaryPlist(int(kBytes / 9)); }},
    {"binary/shared_arrays_per_level", [] { return DeepNesting::sharedBinaryPlist(int(kBytes / 13)); }},
    {"binary/one_shared_integer", [] { return HostileLists::binarySharedIntegers(kBytes - 64); }},
    // The most values a list may hold, in a quarter of the bytes.
    {"binary/one_shared_integer_at_the_values_bound", [] { return HostileLists::binarySharedIntegers(4 * 1024 * 1024 - 2); }},
    {"binary/integers_of_their_own", [] { return HostileLists::binaryIntegers(kBytes / 10); }},
    {"binary/shared_string_table", [] { return HostileLists::binarySharedStringTable(kBytes / 2, kBytes / 8, false); }},
    {"binary/shared_string_table_referenced",
     [] { return HostileLists::binarySharedStringTable(kBytes / 2, kBytes / 16, true); }},
    {"binary/overlapping_strings", [] { return HostileLists::binaryOverlappingStrings(kBytes / 18); }},
};

void readShape(benchmark::State &state, const Shape &shape)
{
    const QByteArray bytes = shape.make();
    if (bytes.size() > 16 * 1024 * 1024) {
        // Refused for its size alone, which would measure nothing.
        state.SkipWithError("larger than a device file may be");
        return;
    }
    bool read = false;
    for (auto _ : state) {
        const auto value = PropertyList::parse(bytes);
        read = value.has_value();
        benchmark::DoNotOptimize(value);
    }
    state.SetLabel(QStringLiteral("%1 (%2 MB)")
                       .arg(read ? QStringLiteral("read") : QStringLiteral("refused"))
                       .arg(double(bytes.size()) / (1024 * 1024), 0, 'f', 1)
                       .toStdString());
}

const bool kRegistered = [] {
    for (const Shape &shape : kShapes) {
        benchmark::RegisterBenchmark(shape.name, readShape, shape)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->Repetitions(3)
            ->ReportAggregatesOnly();
    }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
