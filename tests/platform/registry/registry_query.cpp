/*
 * Opens a key under HKEY_LOCAL_MACHINE, reads one value and closes the key. A failed open returns
 * at once, with query still -1; data is filled only on success, while size stays as the query left
 * it.
 */
#include "registry_query.h"

#include <gtest/gtest.h>

#include <string>

namespace qmtest {

Query QueryValue(const char* key, const char* name, DWORD room) {
    Query q;
    HKEY hkey = nullptr;
    q.open = RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_QUERY_VALUE, &hkey);
    if (q.open != ERROR_SUCCESS) {
        return q;
    }
    std::string buffer(room, '\x7f');
    q.size = room;
    q.query = RegQueryValueExA(hkey, name, nullptr, &q.type,
                               reinterpret_cast<LPBYTE>(buffer.data()), &q.size);
    if (q.query == ERROR_SUCCESS) {
        q.data = buffer.substr(0, q.size);
    }
    EXPECT_EQ(RegCloseKey(hkey), ERROR_SUCCESS);
    return q;
}

} // namespace qmtest
