/*
 * Checks whether GDI can enumerate a font face and, under Wine, loads it from a file when it
 * cannot. ProvideFace joins two separate lookups, the file name from the registry and the data
 * folder from the environment, into one path; an empty string from either ends the attempt. After
 * adding the file it enumerates again, so its answer tells what GDI now offers, not that a load
 * was tried.
 */
#include "win32_view/template_face.h"

#include "platform/win32.h"
#include "win32_view/under_wine.h"

#include <cstring>
#include <string>

namespace win32_view {
namespace {

int CALLBACK NoteFace(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0; // one is enough
}

// The file the registry's list of fonts names for the face: a bare file name, as Wine
// lists its own faces.
std::string RegisteredFile(const char* face) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts",
                      0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        return {};
    }
    char file[MAX_PATH] = {};
    DWORD size = sizeof file - 1;
    DWORD type = 0;
    const LONG status =
        RegQueryValueExA(key, face, nullptr, &type, reinterpret_cast<BYTE*>(file), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || type != REG_SZ) {
        return {};
    }
    // The size counts the terminating null when the value was stored with one, so the name is cut
    // at the first null.
    std::string name(file, strnlen(file, size));
    // Only a file of the data folder's fonts, never a path elsewhere.
    if (name.empty() || name.find_first_of("\\/:") != std::string::npos || name == "." ||
        name == "..") {
        return {};
    }
    return name;
}

// Wine's data folder as a path of this system ("\??\Z:\usr\share\wine" -> "Z:\usr\share\wine").
std::string WineDataFolder() {
    char value[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableA("WINEDATADIR", value, sizeof value);
    // Zero means unset or empty; for a value too long the call returns the size it needs, which is
    // more than the buffer's.
    if (length == 0 || length >= sizeof value) {
        return {};
    }
    std::string folder(value, length);
    constexpr const char* kNtPrefix = "\\??\\";
    if (folder.rfind(kNtPrefix, 0) == 0) {
        folder.erase(0, std::strlen(kNtPrefix));
    }
    return folder;
}

} // namespace

bool FaceIsPresent(const char* face) {
    LOGFONTA wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // lfFaceName holds 32 bytes with its null, so 31 characters is the longest name the strcpy
    // below can take.
    if (std::strlen(face) >= sizeof wanted.lfFaceName) {
        return false;
    }
    std::strcpy(wanted.lfFaceName, face);
    bool found = false;
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExA(screen, &wanted, &NoteFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

bool ProvideFace(const char* face) {
    if (FaceIsPresent(face)) {
        return true;
    }
    if (!UnderWine()) {
        return false;
    }
    const std::string file = RegisteredFile(face);
    const std::string folder = WineDataFolder();
    if (file.empty() || folder.empty()) {
        return false;
    }
    const std::string path = folder + "\\fonts\\" + file;
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    AddFontResourceExA(path.c_str(), FR_PRIVATE, nullptr);
    return FaceIsPresent(face);
}

} // namespace win32_view
