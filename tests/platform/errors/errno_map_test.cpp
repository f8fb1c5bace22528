// Each system error the file functions can meet, and the Windows error number that tells
// the caller the same thing ("code %d" in the program's messages).
#include "platform/errors/errno_map.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Asks Win32ErrorFromErrno about each errno in the table twice, with its second argument false and
// then true, and compares the answers with the row's two columns. Only the values listed are
// checked, so a newly mapped errno needs a row of its own.
TEST(ErrnoMap, EachSystemErrorHasItsWindowsNumber) {
    // The right number can depend on the direction of the transfer, so a row carries both: EIO
    // must give ERROR_READ_FAULT for false and ERROR_WRITE_FAULT for true, while the other rows
    // repeat one number.
    struct Case {
        int err;
        DWORD reading;
        DWORD writing;
    };
    const Case cases[] = {
        {0, ERROR_SUCCESS, ERROR_SUCCESS},
        {ENOENT, ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND},
        {ENOTDIR, ERROR_PATH_NOT_FOUND, ERROR_PATH_NOT_FOUND},
        {ELOOP, ERROR_PATH_NOT_FOUND, ERROR_PATH_NOT_FOUND},
        {EACCES, ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED},
        {EPERM, ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED},
        {EROFS, ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED}, // a read-only mount
        {EISDIR, ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED},
        {EMFILE, ERROR_TOO_MANY_OPEN_FILES, ERROR_TOO_MANY_OPEN_FILES},
        {ENFILE, ERROR_TOO_MANY_OPEN_FILES, ERROR_TOO_MANY_OPEN_FILES},
        {ENOMEM, ERROR_NOT_ENOUGH_MEMORY, ERROR_NOT_ENOUGH_MEMORY},
        {EBUSY, ERROR_SHARING_VIOLATION, ERROR_SHARING_VIOLATION},
        {ETXTBSY, ERROR_SHARING_VIOLATION, ERROR_SHARING_VIOLATION},
        {ENOSPC, ERROR_DISK_FULL, ERROR_DISK_FULL}, // a full disk
        {EDQUOT, ERROR_DISK_FULL, ERROR_DISK_FULL},
        {EFBIG, ERROR_DISK_FULL, ERROR_DISK_FULL},
        {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE, ERROR_FILENAME_EXCED_RANGE},
        {EINVAL, ERROR_INVALID_PARAMETER, ERROR_INVALID_PARAMETER},
        {EXDEV, ERROR_NOT_SAME_DEVICE, ERROR_NOT_SAME_DEVICE},
        {ENXIO, ERROR_NOT_SUPPORTED, ERROR_NOT_SUPPORTED},
        {ENODEV, ERROR_NOT_SUPPORTED, ERROR_NOT_SUPPORTED},
        {EBADF, ERROR_INVALID_HANDLE, ERROR_INVALID_HANDLE},
        {EIO, ERROR_READ_FAULT, ERROR_WRITE_FAULT},
    };
    // A failed EXPECT_EQ does not stop the loop, so one run reports each wrong row, and the
    // streamed errno tells which row it was.
    for (const Case& c : cases) {
        EXPECT_EQ(platform::Win32ErrorFromErrno(c.err, false), c.reading) << "errno " << c.err;
        EXPECT_EQ(platform::Win32ErrorFromErrno(c.err, true), c.writing) << "errno " << c.err;
    }
}

} // namespace
