# What both Windows cross builds share (cmake/toolchain-mingw-w64*.cmake set the processor):
# Debian's mingw-w64 compilers of the posix thread model, for std::thread and std::mutex, and
# scripts/wine-run, which sets up the environment Wine needs, as the tests' emulator.
set(CMAKE_SYSTEM_NAME Windows)
set(qm_triple ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)

set(CMAKE_C_COMPILER ${qm_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${qm_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${qm_triple}-windres)

# Libraries and headers come from the Windows sysroot only; programs (the host tools) from
# the host.
set(CMAKE_FIND_ROOT_PATH /usr/${qm_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
