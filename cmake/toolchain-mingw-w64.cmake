# Cross build of the Windows programs and their tests: 64-bit Windows, with Debian's
# mingw-w64 compilers. The tests run under Wine through scripts/wine-run.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
