# What both Windows cross builds share: Debian's MinGW-w64 toolchain for the
# target named by ZORVANTE_MINGW_PREFIX, and libraries and headers taken only
# from that target's own root.
set(CMAKE_SYSTEM_NAME Windows)

# The posix threads variant carries the full C++20 library.
set(CMAKE_C_COMPILER ${ZORVANTE_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZORVANTE_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ZORVANTE_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZORVANTE_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
