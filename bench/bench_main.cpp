// Runs every registered benchmark, then prints one ratio line per pair.
#include "bench_pairs.h"

#include <charconv>
#include <iostream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Keeps each benchmark's median time as the console shows it.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that scripts/bench can read the lines.
    MedianReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
                !run.error_occurred) {
                m_medians[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }

    const double* median(const std::string& name) const {
        auto it = m_medians.find(name);
        return it == m_medians.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, double> m_medians;
};

// Numbers without the locale's decimal comma.
std::string Format(double value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

} // namespace

int main(int argc, char** argv) {
    // Repetitions of different benchmarks take turns, so that a busy moment of the machine
    // does not fall on one side of a pair only.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 1;
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool missing = false;
    for (const qmbench::Pair& pair : qmbench::Pairs()) {
        const double* measured = reporter.median(pair.name);
        const double* floor = reporter.median(qmbench::FloorName(pair.name));
        if (measured == nullptr || floor == nullptr || *floor <= 0) {
            std::cout << pair.name << ": not measured" << std::endl;
            missing = true;
            continue;
        }
        std::cout << pair.name << ": ratio " << Format(*measured / *floor)
                  << " (goal <= " << Format(pair.goal) << ")" << std::endl;
    }
    return missing ? 1 : 0;
}
