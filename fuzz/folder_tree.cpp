/*
 * Walks a folder into a map of relative path to tagged contents, so two snapshots can be compared
 * with plain map equality. The byte helpers open files in binary mode, so line ends such as CRLF
 * pass through unchanged.
 */
#include "folder_tree.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace qmfuzz {

FolderTree ReadFolderTree(const std::filesystem::path& root) {
    FolderTree tree;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::string relative = it->path().lexically_relative(root).string();
        const std::filesystem::file_status status = it->symlink_status(error);
        // Leaves before the loop's increment, which would overwrite the error and hide it from the
        // check below.
        if (error) {
            break;
        }
        // The status is the link's own, so a link to a folder becomes, say, "l../drive_c" and not
        // "d".
        if (std::filesystem::is_symlink(status)) {
            tree[relative] = "l" + std::filesystem::read_symlink(it->path(), error).string();
        } else if (std::filesystem::is_directory(status)) {
            tree[relative] = "d";
        } else if (std::filesystem::is_regular_file(status)) {
            tree[relative] = "f" + ReadBytes(it->path());
        } else {
            tree[relative] = "?";
        }
    }
    // A folder that cannot be walked cannot be compared: the run is no use.
    if (error) {
        std::abort();
    }
    return tree;
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out a failed open or write, which the destructor would swallow.
    if (!out.flush()) {
        std::abort();
    }
}

} // namespace qmfuzz
