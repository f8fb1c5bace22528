// The profile functions on a scripts.ini of about 1 MB with many mission sections, the key
// in the last one. Each read is a first read of the file, as a new process makes it: the
// readings the functions keep are forgotten before it.
#include "bench_pairs.h"
#include "floor_files.h"
#include "platform/win32.h"
#include "tests/platform/seam/test_seam.h"
#include "tests/support/temp_dir.h"

#include <cstring>
#include <string>

namespace {

std::string ScriptsIni() {
    std::string text = "; mission settings\r\n";
    for (int mission = 0; text.size() < (1u << 20); ++mission) {
        text += "\r\n[Mission" + std::to_string(mission) + "]\r\n";
        for (int key = 0; key < 24; ++key) {
            text += "setting" + std::to_string(key) + "=" + std::to_string(mission * key) + "\r\n";
        }
    }
    text += "\r\n[Mul_Vantora]\r\nMultiplier=1.00\r\nEra=0\r\nhullpercentA=25\r\n";
    return text;
}

// The file each benchmark works on, laid out once.
struct BenchFile {
    BenchFile() : path((dir.path() / "scripts.ini").string()) {
        qmtest::WriteBytes(path, ScriptsIni());
    }
    qmtest::TempDir dir;
    std::string path;
};

const BenchFile& File() {
    static BenchFile file;
    return file;
}

void ReadKey(benchmark::State& state) {
    const std::string& path = File().path;
    char value[64];
    for (auto _ : state) {
        platform::test::ForgetProfileFiles();
        DWORD n = GetPrivateProfileStringA("Mul_Vantora", "hullpercentA", "", value, sizeof value,
                                           path.c_str());
        if (n != 2) {
            state.SkipWithError("the key was not found");
        }
        benchmark::DoNotOptimize(value);
    }
}

// One read of the file and one pass over its bytes: the fastest pass there is, a search
// for a byte the file does not hold.
void ReadFloor(benchmark::State& state) {
    const std::string& path = File().path;
    for (auto _ : state) {
        qmbench::FileBytes file;
        if (!file.read(path)) {
            state.SkipWithError("the file was not read");
        }
        benchmark::DoNotOptimize(std::memchr(file.view().data(), '\0', file.view().size()));
    }
}

void WriteKey(benchmark::State& state) {
    const std::string& path = File().path;
    int turn = 0;
    for (auto _ : state) {
        // A value that differs from the one in the file, so that every write writes.
        if (!WritePrivateProfileStringA("Mul_Vantora", "hullpercentA", ++turn % 2 ? "26" : "25",
                                        path.c_str())) {
            state.SkipWithError("the write failed");
        }
    }
}

// The durable replace our writer does, and nothing else (floor_files.h). The writer's
// ratio against this measures its own work, not the price of being crash-safe.
void WriteFloor(benchmark::State& state) {
    const std::string& path = File().path;
    for (auto _ : state) {
        qmbench::FileBytes file;
        if (!file.read(path) || !qmbench::ReplaceDurably(path, file.view())) {
            state.SkipWithError("the copy failed");
        }
    }
}

const bool registered =
    qmbench::RegisterPair({"GetPrivateProfileStringA", 2.0, &ReadKey, &ReadFloor}) &&
    qmbench::RegisterPair({"WritePrivateProfileStringA", 1.5, &WriteKey, &WriteFloor});

} // namespace
