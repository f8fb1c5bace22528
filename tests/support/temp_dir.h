// A fresh folder under the system's temporary directory, removed with everything in it
// when the object goes away; and whole-file helpers for the bytes tests compare.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qmtest {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The whole file as bytes; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& file);

// Replaces the file with exactly these bytes, creating its folders.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

} // namespace qmtest
