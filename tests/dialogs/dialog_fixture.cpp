#include "dialog_fixture.h"

#include "platform/win32.h"

namespace qmtest {

std::string ProfileValue(const std::filesystem::path& file, const char* section, const char* key) {
    char buffer[256];
    GetPrivateProfileStringA(section, key, "<none>", buffer, sizeof buffer, file.string().c_str());
    return buffer;
}

} // namespace qmtest
