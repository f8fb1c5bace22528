// The profile files read last, kept while each file's stamp holds, so that the many keys of
// one load come from one reading of each file, and a file is never read into fresh memory.
#pragma once

#include "platform/files/file_read.h"
#include "platform/win32.h"

#include <string>
#include <string_view>

namespace platform {

// Reads `path` (a file of this machine) as ReadWholeFile does, or gives back the bytes of
// an earlier reading when the file opened now still bears that reading's stamp and that
// stamp would show every change made since (ShowsLaterChanges): a changed file is always
// read again. `bytes` stay valid until the next call of this header's functions. Returns 0
// or the Win32 error number, `bytes` then empty.
DWORD ReadProfileFile(const std::string& path, std::string_view& bytes, FileInfo& info);

// As ReadProfileFile, for a read of a key: the text the line functions read (the UTF-8 form
// of a UTF-16 file, decoded once per reading), and the position of the header of `section`
// (as FindSection gives it), looked for once per reading.
DWORD ReadProfileSection(const std::string& path, std::string_view section, std::string_view& text,
                         std::size_t& header, FileInfo& info);

// The header of `section` in `bytes` as FindSection gives it, when `bytes` are the kept
// reading of `path` (as ReadProfileFile gave them, a file of bytes rather than UTF-16) and
// a read of a key already looked for that section; else `bytes.size()` + 1.
std::size_t KeptSectionHeader(const std::string& path, std::string_view bytes,
                              std::string_view section);

// Forgets every reading kept, and the memory it held.
void ForgetProfileFiles();

} // namespace platform
