// QuellmarkOP's command line as whole processes, started and waited for as a shell starts
// them, output to /dev/null, with --prefix naming a prefix of the benchmark's own whose
// scripts.ini is a player's (players_scripts_ini.h) of 2 KB, 10 MB or 60 MB:
// - --show against a tiny program built here with the same flags that only reads the file
//   whole and prints it (floor_print), started the same way;
// - --set of one key against a tiny program that reads the file and replaces it durably
//   (floor_replace), started the same way: the start of a process is on both sides;
// - each on 60 MB against the same on 10 MB, which a cost that grows faster than the file
//   would show.
#include "bench_pairs.h"
#include "game_prefix.h"
#include "platform/files/file_read.h"
#include "players_scripts_ini.h"
#include "run_process.h"
#include "tests/support/temp_dir.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kSmall = std::size_t{2} << 10;
constexpr std::size_t kTen = std::size_t{10} << 20;
constexpr std::size_t kSixty = std::size_t{60} << 20;
// The largest file measured is one the program accepts, with room for the generator's
// last section.
static_assert(kSixty + (std::size_t{1} << 20) <= platform::kMaxSettingsFileBytes);

// A prefix with a scripts.ini of `bytes`, and a home of its own for the program's cache,
// after one --show there: a player's later runs.
struct Setup {
    explicit Setup(std::size_t bytes)
        : game(qmbench::PlayersScriptsIni(bytes)),
          environment({"HOME=" + home.path().string(), "PATH=/usr/bin:/bin"}) {
        ok = show() == 0;
    }

    int show() const {
        return qmbench::RunToEnd({QM_PROGRAM, "--prefix", prefix, "--show"}, environment);
    }
    // A value other than the one the file holds, so that every run writes.
    int set() {
        const char* value = ++turn % 2 ? "multiplier=1.5" : "multiplier=1.25";
        return qmbench::RunToEnd({QM_PROGRAM, "--prefix", prefix, "--set", value}, environment);
    }
    int floor(const char* program) const {
        return qmbench::RunToEnd({program, scriptsIni}, environment);
    }

    qmbench::GamePrefix game;
    qmtest::TempDir home;
    std::vector<std::string> environment;
    std::string prefix = game.prefix.root().string();
    std::string scriptsIni = game.scriptsIni.string();
    int turn = 0;
    bool ok = false;
};

template <std::size_t Bytes> Setup& TheSetup() {
    static Setup setup(Bytes);
    return setup;
}

template <std::size_t Bytes> void Show(benchmark::State& state) {
    Setup& setup = TheSetup<Bytes>();
    for (auto _ : state) {
        if (!setup.ok || setup.show() != 0) {
            state.SkipWithError("--show failed");
        }
    }
}

template <std::size_t Bytes> void Set(benchmark::State& state) {
    Setup& setup = TheSetup<Bytes>();
    for (auto _ : state) {
        if (!setup.ok || setup.set() != 0) {
            state.SkipWithError("--set failed");
        }
    }
}

template <std::size_t Bytes> void PrintFloor(benchmark::State& state) {
    Setup& setup = TheSetup<Bytes>();
    for (auto _ : state) {
        if (setup.floor(QM_FLOOR_PRINT) != 0) {
            state.SkipWithError("the file was not printed");
        }
    }
}

template <std::size_t Bytes> void ReplaceFloor(benchmark::State& state) {
    Setup& setup = TheSetup<Bytes>();
    for (auto _ : state) {
        if (setup.floor(QM_FLOOR_REPLACE) != 0) {
            state.SkipWithError("the file was not replaced");
        }
    }
}

const bool registered =
    qmbench::RegisterPair(
        {"--show, 2 KB, whole process", 2.0, &Show<kSmall>, &PrintFloor<kSmall>}) &&
    qmbench::RegisterPair({"--show, 10 MB, whole process", 3.0, &Show<kTen>, &PrintFloor<kTen>}) &&
    qmbench::RegisterPair({"--set, 10 MB, whole process", 2.0, &Set<kTen>, &ReplaceFloor<kTen>}) &&
    qmbench::RegisterPair({"--show, 60 MB against 10 MB", 7.0, &Show<kSixty>, &Show<kTen>}) &&
    qmbench::RegisterPair({"--set, 60 MB against 10 MB", 7.0, &Set<kSixty>, &Set<kTen>});

} // namespace
