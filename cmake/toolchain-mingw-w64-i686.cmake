# Cross build of the Windows programs as players take them: 32-bit Windows, as the game is,
# with Debian's mingw-w64 compilers. Tests built here need a 32-bit Wine (WINEARCH=win32).
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
