// Writing all of a buffer to a file, however many calls the system needs for it.
#pragma once

#include <string_view>
#include <sys/types.h>

namespace platform {

// Writes `bytes` at `offset` of the open file `fd`. False with errno set on failure.
bool WriteAll(int fd, std::string_view bytes, off_t offset);

} // namespace platform
