// Load then Save of the main settings on a scripts.ini of about 1 MB with many mission
// sections, Mul_Vantora the last of them. Save writes back what Load read, as when the user
// confirms without a change: the files' bytes stay as they are. The floor is what the 25
// profile calls must at least do: read the file and pass over its bytes, 25 times.
// And Load then a Save that changes a value in each file, against the least that needs:
// one read and one durable replace of each file.
#include "bench_pairs.h"
#include "editions/op.h"
#include "platform/unique_fd.h"
#include "settings/mission_settings.h"
#include "tests/support/wine_prefix.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string ScriptsIni() {
    std::string text = "; mission settings\r\n";
    for (int mission = 0; text.size() < (1u << 20); ++mission) {
        text += "\r\n[Mul_Mission" + std::to_string(mission) + "]\r\n";
        for (int key = 0; key < 24; ++key) {
            text += "setting" + std::to_string(key) + "=" + std::to_string(mission * key) + "\r\n";
        }
    }
    return text + "\r\n[Mul_Vantora]\r\nmultiplier=1.10\r\ntype=0\r\nrrace=-1\r\nsrace=-1\r\n"
                  "race=0\r\nhull=-1\r\nhullpercentA=1093813840\r\nhullpercentB=339160380\r\n"
                  "hullpercentC=657950\r\nera=4\r\nX1EraSettings=1\r\nModSupport=-9\r\n";
}

// The game registered in a Wine prefix of its own, laid out once.
struct Game {
    Game() : scriptsIni(prefix.onDriveC("Games/SFC/Assets/Scripts/scripts.ini")) {
        prefix.setString(edition::OpEdition().registryKey, edition::OpEdition().registryValue,
                         "C:\\Games\\SFC");
        qmtest::WriteBytes(scriptsIni, ScriptsIni());
        qmtest::WriteBytes(sfcIni, "[UI]\r\nUIType=0\r\n");
    }
    qmtest::WinePrefix prefix;
    std::filesystem::path scriptsIni;
    std::filesystem::path sfcIni = prefix.onDriveC("Games/SFC/sfc.ini");
};

const Game& TheGame() {
    static const Game game;
    return game;
}

void LoadThenSave(benchmark::State& state) {
    TheGame();
    CMissionSettings settings{edition::OpEdition()};
    for (auto _ : state) {
        if (!settings.Load() || !settings.Save()) {
            state.SkipWithError("the settings were not loaded and saved");
        }
    }
}

void ReadsFloor(benchmark::State& state) {
    const std::filesystem::path& file = TheGame().scriptsIni;
    for (auto _ : state) {
        for (int call = 0; call < 25; ++call) {
            std::ifstream in(file, std::ios::binary);
            std::string bytes(std::filesystem::file_size(file), '\0');
            if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
                state.SkipWithError("the file was not read");
            }
            benchmark::DoNotOptimize(std::memchr(bytes.data(), '\0', bytes.size()));
        }
    }
}

void LoadThenSaveChanges(benchmark::State& state) {
    TheGame();
    CMissionSettings settings{edition::OpEdition()};
    int turn = 0;
    for (auto _ : state) {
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

// Reads the file, writes a copy next to it, flushes the copy, renames it over the file and
// flushes the folder: the durable replace, and nothing else.
bool ReadAndReplace(const std::filesystem::path& file) {
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.resize(std::filesystem::file_size(file));
        if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            return false;
        }
    }
    benchmark::DoNotOptimize(std::memchr(bytes.data(), '\0', bytes.size()));
    const std::string temp = file.string() + ".floor";
    bool written = false;
    {
        const platform::UniqueFd copy(
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        written =
            copy.valid() &&
            ::write(copy.get(), bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
            ::fsync(copy.get()) == 0;
    }
    const platform::UniqueFd dir(
        ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return written && std::rename(temp.c_str(), file.c_str()) == 0 && dir.valid() &&
           ::fsync(dir.get()) == 0;
}

void ReadAndReplaceFloor(benchmark::State& state) {
    const Game& game = TheGame();
    for (auto _ : state) {
        if (!ReadAndReplace(game.scriptsIni) || !ReadAndReplace(game.sfcIni)) {
            state.SkipWithError("the copy failed");
        }
    }
}

const bool registered =
    qmbench::RegisterPair({"Load then Save", 3.0, &LoadThenSave, &ReadsFloor}) &&
    qmbench::RegisterPair(
        {"Load then Save, both files changed", 2.0, &LoadThenSaveChanges, &ReadAndReplaceFloor});

} // namespace
