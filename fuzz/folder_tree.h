// What a folder holds, all the way down, to compare before and after a run: each entry by its
// path below the folder, with a file's bytes, a link's target, or a mark for a folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace qmfuzz {

// Path below the root ("home/.cache/quellmark") to what is there: "d" for a folder, "l" and
// the target for a symbolic link (never followed), "f" and the bytes for a file, "?" for
// anything else.
using FolderTree = std::map<std::string, std::string>;

FolderTree ReadFolderTree(const std::filesystem::path& root);

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

} // namespace qmfuzz
