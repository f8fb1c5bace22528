// The temporary files of a replacement: named so that nobody takes one for a settings file,
// and removed by the next write once their writer is gone.
#include "platform/win32.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The id of a process that has ended.
pid_t GonePid() {
    pid_t child = ::fork();
    if (child == 0) {
        _exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

std::string TempName(const std::string& file, pid_t writer) {
    return "." + file + ".quellmark-" + std::to_string(writer) + "-a1B2c3.tmp";
}

TEST(Temporaries, TheNextWriteRemovesOnlyThoseOfWritersThatAreGone) {
    qmtest::TempDir dir;
    auto at = [&](const std::string& name) { return dir.path() / name; };
    qmtest::WriteBytes(at("scripts.ini"), "[Mul_Vantora]\r\nEra=1\r\n");
    const std::string gone = TempName("scripts.ini", GonePid());
    const std::string otherFile = TempName("sfc.ini", GonePid());
    const std::string lookalike = "scripts.ini.quellmark-1-x.tmp"; // not hidden: not ours
    const std::string running = TempName("scripts.ini", ::getppid());
    for (const std::string& name : {gone, otherFile, lookalike, running}) {
        qmtest::WriteBytes(at(name), "partial");
    }
    // A live writer in another process namespace: its id means nothing here, its lock does.
    const std::string locked = TempName("scripts.ini", GonePid());
    qmtest::WriteBytes(at(locked), "partial");
    int held = ::open(at(locked).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    pid_t holder = ::fork();
    if (holder == 0) {
        ::pause(); // keeps the inherited lock until killed
        _exit(0);
    }
    ::close(held);

    ASSERT_TRUE(WritePrivateProfileStringA("Mul_Vantora", "Era", "2", at("scripts.ini").c_str()));
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);

    EXPECT_FALSE(std::filesystem::exists(at(gone)));
    EXPECT_TRUE(std::filesystem::exists(at(otherFile))) << "another file's are its own affair";
    EXPECT_TRUE(std::filesystem::exists(at(lookalike)));
    EXPECT_TRUE(std::filesystem::exists(at(running)));
    EXPECT_TRUE(std::filesystem::exists(at(locked)));
    EXPECT_EQ(qmtest::ReadBytes(at("scripts.ini")), "[Mul_Vantora]\r\nEra=2\r\n");
}

} // namespace
