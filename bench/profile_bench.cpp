// The profile functions on a scripts.ini of about 1 MB with many mission sections, the key
// in the last one.
#include "bench_pairs.h"
#include "platform/win32.h"
#include "tests/support/temp_dir.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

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

std::string ReadAll(const std::string& path) {
    std::string bytes;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        std::abort();
    }
    bytes.resize(static_cast<std::size_t>(st.st_size));
    if (::read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        std::abort();
    }
    ::close(fd);
    return bytes;
}

void ReadKey(benchmark::State& state) {
    const std::string& path = File().path;
    char value[64];
    for (auto _ : state) {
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
        std::string bytes = ReadAll(path);
        benchmark::DoNotOptimize(std::memchr(bytes.data(), '\0', bytes.size()));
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

// A descriptor closed when it goes out of scope.
struct Fd {
    explicit Fd(int value) : fd(value) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    int fd;
};

// The durable replace our writer does, and nothing else: read the file, write a copy next
// to it, flush the copy, rename it over the file, flush the folder so that the rename
// itself survives a crash. The writer's ratio against this measures its own work, not the
// price of being crash-safe.
void WriteFloor(benchmark::State& state) {
    const std::string& path = File().path;
    const std::string folder = File().dir.path().string();
    std::string temp = path + ".floor";
    for (auto _ : state) {
        std::string bytes = ReadAll(path);
        bool written = false;
        {
            Fd file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
            written = file.fd >= 0 &&
                      ::write(file.fd, bytes.data(), bytes.size()) ==
                          static_cast<ssize_t>(bytes.size()) &&
                      ::fsync(file.fd) == 0;
        }
        Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!written || std::rename(temp.c_str(), path.c_str()) != 0 || dir.fd < 0 ||
            ::fsync(dir.fd) != 0) {
            state.SkipWithError("the copy failed");
        }
    }
}

const bool registered =
    qmbench::RegisterPair({"GetPrivateProfileStringA", 2.0, &ReadKey, &ReadFloor}) &&
    qmbench::RegisterPair({"WritePrivateProfileStringA", 1.5, &WriteKey, &WriteFloor});

} // namespace
