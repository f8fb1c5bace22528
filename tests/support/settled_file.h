// Waiting until a file's stamp would show any later change, as the profile functions need
// before they keep a reading of it: a test that counts readings starts from there.
#pragma once

#include <filesystem>

namespace qmtest {

// Waits (a few milliseconds: until the file clock's next tick) until every change to `file`
// from now on must change its stamp. False when the file is not there, or its file system's
// clock keeps it unsettled for longer than a test waits.
bool WaitUntilChangesShow(const std::filesystem::path& file);

} // namespace qmtest
