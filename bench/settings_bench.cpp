// Load then Save of the main settings on a player's scripts.ini of about 1 MB
// (players_scripts_ini.h), each time as a new process does it, with no reading of a file
// kept from before:
// - a Save that writes back what Load read, as when the user confirms without a change: no
//   file is written, so the floor is what Load must at least do, one read of each file and
//   one pass over its bytes;
// - a Save that changes a value in each file, against the least that needs: one read and
//   one durable replace of each file (floor_files.h).
// Each floor reads into fresh memory, as a new process must.
#include "bench_pairs.h"
#include "editions/op.h"
#include "floor_files.h"
#include "game_prefix.h"
#include "players_scripts_ini.h"
#include "settings/mission_settings.h"
#include "tests/platform/seam/test_seam.h"

#include <cstring>
#include <string>

namespace {

struct Files {
    qmbench::GamePrefix game{qmbench::PlayersScriptsIni(std::size_t{1} << 20)};
    std::string scriptsIni = game.scriptsIni.string();
    std::string sfcIni = game.sfcIni.string();
};

const Files& TheFiles() {
    static const Files files;
    return files;
}

// One read of the file and one pass over its bytes: the fastest pass there is, a search for
// a byte the file does not hold.
bool ReadOnce(const std::string& path) {
    qmbench::FileBytes file;
    if (!file.read(path)) {
        return false;
    }
    benchmark::DoNotOptimize(std::memchr(file.view().data(), '\0', file.view().size()));
    return true;
}

bool ReadAndReplace(const std::string& path) {
    qmbench::FileBytes file;
    return file.read(path) && qmbench::ReplaceDurably(path, file.view());
}

void LoadThenSave(benchmark::State& state) {
    TheFiles();
    CMissionSettings settings{edition::OpEdition()};
    for (auto _ : state) {
        platform::test::ForgetProfileFiles();
        if (!settings.Load() || !settings.Save()) {
            state.SkipWithError("the settings were not loaded and saved");
        }
    }
}

void ReadEachFileFloor(benchmark::State& state) {
    const Files& files = TheFiles();
    for (auto _ : state) {
        if (!ReadOnce(files.scriptsIni) || !ReadOnce(files.sfcIni)) {
            state.SkipWithError("the files were not read");
        }
    }
}

void LoadThenSaveChanges(benchmark::State& state) {
    TheFiles();
    CMissionSettings settings{edition::OpEdition()};
    int turn = 0;
    for (auto _ : state) {
        platform::test::ForgetProfileFiles();
        if (!settings.Load()) {
            state.SkipWithError("the settings were not loaded");
        }
        // A value of each file that differs from the one it holds, so that both are written.
        ++turn;
        settings.SetMultiplier(turn % 2 ? 1.5f : 1.25f);
        settings.SetUIType(turn % 2);
        if (!settings.Save()) {
            state.SkipWithError("the settings were not saved");
        }
    }
}

void ReadAndReplaceFloor(benchmark::State& state) {
    const Files& files = TheFiles();
    for (auto _ : state) {
        if (!ReadAndReplace(files.scriptsIni) || !ReadAndReplace(files.sfcIni)) {
            state.SkipWithError("the copy failed");
        }
    }
}

const bool registered =
    qmbench::RegisterPair({"Load then Save", 3.0, &LoadThenSave, &ReadEachFileFloor}) &&
    qmbench::RegisterPair(
        {"Load then Save, both files changed", 2.0, &LoadThenSaveChanges, &ReadAndReplaceFloor});

} // namespace
