// Load then Save of the main settings on a scripts.ini of about 1 MB with many mission
// sections, Mul_Vantora the last of them. Save writes back what Load read, as when the user
// confirms without a change: the files' bytes stay as they are. The floor is what the 25
// profile calls must at least do: read the file and pass over its bytes, 25 times.
#include "bench_pairs.h"
#include "settings/mission_settings.h"
#include "tests/support/wine_prefix.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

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
        prefix.setString(edition::theEdition.registryKey, edition::theEdition.registryValue,
                         "C:\\Games\\SFC");
        qmtest::WriteBytes(scriptsIni, ScriptsIni());
        qmtest::WriteBytes(prefix.onDriveC("Games/SFC/sfc.ini"), "[UI]\r\nUIType=0\r\n");
    }
    qmtest::WinePrefix prefix;
    std::filesystem::path scriptsIni;
};

const Game& TheGame() {
    static const Game game;
    return game;
}

void LoadThenSave(benchmark::State& state) {
    TheGame();
    CMissionSettings settings;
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

const bool registered = qmbench::RegisterPair({"Load then Save", 3.0, &LoadThenSave, &ReadsFloor});

} // namespace
