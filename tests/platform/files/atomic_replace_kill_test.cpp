// A writer killed at any moment leaves the old file or the new one, never a torn one.
#include "platform/profile/profile_batch.h"
#include "platform/win32.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Big enough that a kill right after one write lands inside the next.
std::string Version(char fill) {
    return "[Other]\r\nbulk=" + std::string(4 << 20, fill) +
           "\r\n[Mul_Vantora]\r\nEra=" + std::string(1, fill) + "\r\n";
}

// Writes the two versions' value in turn, forever, telling the parent after each write.
[[noreturn]] void WriteForever(const std::string& file, int progress) {
    for (int i = 0;; ++i) {
        const char* value = i % 2 == 0 ? "b" : "a";
        if (!WritePrivateProfileStringA("Mul_Vantora", "Era", value, file.c_str())) {
            _exit(1);
        }
        if (::write(progress, "x", 1) != 1) {
            _exit(2);
        }
    }
}

// Kills the child when a failed assertion leaves the test early.
class ChildGuard {
public:
    explicit ChildGuard(pid_t pid) : m_pid(pid) {}
    ~ChildGuard() {
        if (m_pid > 0) {
            kill();
        }
    }
    ChildGuard(const ChildGuard&) = delete;
    ChildGuard& operator=(const ChildGuard&) = delete;

    // Kills the child and returns its wait status.
    int kill() {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = 0;
        return status;
    }

private:
    pid_t m_pid;
};

using Writer = void (*)(const std::string& file, int progress);

// Starts the writer in a child, waits for `writes` of its writes and then `pause`
// nanoseconds more, and kills it there.
void KillWriterAfter(Writer writer, const std::string& file, int writes, long pause = 0) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::close(fds[0]);
        writer(file, fds[1]);
        _exit(3);
    }
    ::close(fds[1]);
    ChildGuard guard(child);
    for (int seen = 0; seen < writes; ++seen) {
        char done = 0;
        ASSERT_EQ(::read(fds[0], &done, 1), 1) << "the writer failed";
    }
    const timespec wait{0, pause};
    ::nanosleep(&wait, nullptr);
    int status = guard.kill();
    ::close(fds[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

// Everything in the folder but the settings file.
std::vector<std::string> Temporaries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() != "scripts.ini") {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

// The three keys a "--set" of three values writes together, in the two versions' values.
const char* const kThreeKeys[] = {"multiplier", "Era", "hull"};

// Saves the three keys of the two versions in turn, forever, telling the parent after each.
[[noreturn]] void SaveThreeForever(const std::string& file, int progress) {
    for (int i = 0;; ++i) {
        const char* value = i % 2 == 0 ? "b" : "a";
        const platform::ProfileEntry entries[] = {{"Mul_Vantora", kThreeKeys[0], value},
                                                  {"Mul_Vantora", kThreeKeys[1], value},
                                                  {"Mul_Vantora", kThreeKeys[2], value}};
        if (platform::WriteProfileStrings(file.c_str(), entries) != ERROR_SUCCESS) {
            _exit(1);
        }
        if (::write(progress, "x", 1) != 1) {
            _exit(2);
        }
    }
}

TEST(KilledWriter, LeavesAnIntactFileAndAtMostOneTemporary) {
    qmtest::TempDir dir;
    std::string file = (dir.path() / "scripts.ini").string();
    // Both versions differ only in the one value line the writes change.
    std::string a = Version('a');
    std::string b = a;
    b[b.size() - 3] = 'b';
    qmtest::WriteBytes(file, a);

    for (int round = 0; round < 24; ++round) {
        ASSERT_NO_FATAL_FAILURE(KillWriterAfter(&WriteForever, file, round % 3 + 1));

        std::string now = qmtest::ReadBytes(file);
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
        // At most the one temporary file of the writer just killed: each writer removes those
        // of the writers before it.
        std::vector<std::string> left = Temporaries(dir.path());
        ASSERT_LE(left.size(), 1u) << "round " << round;
        for (const std::string& name : left) {
            EXPECT_TRUE(name.starts_with(".scripts.ini.quellmark-") && name.ends_with(".tmp"))
                << name;
        }
    }
    ASSERT_TRUE(WritePrivateProfileStringA("Mul_Vantora", "Era", "c", file.c_str()));
    EXPECT_TRUE(Temporaries(dir.path()).empty()) << "the next write cleans up";
}

// Three keys saved together and killed at a random moment: the file holds all three old
// values or all three new ones, never a mix.
TEST(KilledWriter, ThreeKeysSavedTogetherAreAllOldOrAllNew) {
    qmtest::TempDir dir;
    std::string file = (dir.path() / "scripts.ini").string();
    const std::string bulk = "[Other]\r\nbulk=" + std::string(4 << 20, '.') + "\r\n";
    auto version = [&](char v) {
        const std::string value(1, v);
        return bulk + "[Mul_Vantora]\r\nmultiplier=" + value + "\r\nType=0\r\nEra=" + value +
               "\r\nhull=" + value + "\r\n";
    };
    const std::string a = version('a');
    const std::string b = version('b');
    qmtest::WriteBytes(file, a);
    // A fixed seed: the same moments on every run, spread over the whole of a save.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<long> pause(0, 30'000'000); // nanoseconds
    for (int round = 0; round < 24; ++round) {
        ASSERT_NO_FATAL_FAILURE(
            KillWriterAfter(&SaveThreeForever, file, round % 2 + 1, pause(random)));

        std::string now = qmtest::ReadBytes(file);
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
        std::vector<std::string> left = Temporaries(dir.path());
        ASSERT_LE(left.size(), 1u) << "round " << round;
    }
    const platform::ProfileEntry last[] = {{"Mul_Vantora", "Era", "c"}};
    ASSERT_EQ(platform::WriteProfileStrings(file.c_str(), last), ERROR_SUCCESS);
    EXPECT_TRUE(Temporaries(dir.path()).empty()) << "the next write cleans up";
}

} // namespace
