/*
 * Keeps the list of pairs and registers both sides of each with the same settings, so that their
 * medians can be compared.
 */
#include "bench_pairs.h"

#include <string>

namespace qmbench {
namespace {

// Built on the first call, so static initialisers in other files can register in any order.
std::vector<Pair>& Registered() {
    static std::vector<Pair> pairs;
    return pairs;
}

void Configure(benchmark::internal::Benchmark* bench) {
    bench->Repetitions(9)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

} // namespace

std::string FloorName(const char* name) {
    return std::string(name) + " (floor)";
}

bool RegisterPair(const Pair& pair) {
    Registered().push_back(pair);
    Configure(benchmark::RegisterBenchmark(pair.name, pair.measured));
    Configure(benchmark::RegisterBenchmark(FloorName(pair.name).c_str(), pair.floor));
    return true;
}

const std::vector<Pair>& Pairs() {
    return Registered();
}

} // namespace qmbench
