// A benchmark paired with its floor: the least work the same job needs (for a profile read,
// one read of the file and one pass over its bytes). Both run in the same process, their
// repetitions interleaved, and the ratio of their median times is what counts.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace qmbench {

using BenchFunction = void (*)(benchmark::State&);

struct Pair {
    const char* name; // printed as "<name>: ratio <r> (goal <= <goal>)"
    double goal;      // the largest ratio that is good enough
    BenchFunction measured;
    BenchFunction floor;
};

// Registers both benchmarks; call it from a static initialiser in the benchmark's file:
//   const bool registered = qmbench::RegisterPair({"Load then Save", 3.0, &Load, &Floor});
bool RegisterPair(const Pair& pair);

const std::vector<Pair>& Pairs();

// The name under which a pair's floor is registered.
std::string FloorName(const char* name);

} // namespace qmbench
