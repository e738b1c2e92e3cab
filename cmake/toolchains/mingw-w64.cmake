# Cross build for Windows x86-64 with Debian's mingw-w64 compilers (posix threads, so that
# std::thread and std::mutex are there). Qt and hidapi for Windows come from the folder that
# scripts/windows-toolchain fills (VELTRANE_WINDOWS_SDK); the Qt host tools (moc, rcc) are
# Debian's own, found through QT_HOST_PATH. Programs built here run on this machine under Wine,
# which is what the build (the skin generator) and CTest use to start them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VELTRANE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VELTRANE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELTRANE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VELTRANE_MINGW_TRIPLE}-windres)

# The SDK folder: a cache setting, so that try_compile projects and later runs see the same one.
if(NOT VELTRANE_WINDOWS_SDK)
  if(DEFINED ENV{VELTRANE_WINDOWS_SDK})
    set(VELTRANE_WINDOWS_SDK "$ENV{VELTRANE_WINDOWS_SDK}")
  else()
    set(VELTRANE_WINDOWS_SDK "$ENV{HOME}/.cache/veltrane/windows-x86_64")
  endif()
endif()
set(VELTRANE_WINDOWS_SDK "${VELTRANE_WINDOWS_SDK}" CACHE PATH "Qt and hidapi for Windows (scripts/windows-toolchain)")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELTRANE_WINDOWS_SDK)

# Libraries and headers only from the mingw sysroot and the SDK; programs (moc, rcc) from this machine.
set(CMAKE_FIND_ROOT_PATH /usr/${VELTRANE_MINGW_TRIPLE} ${VELTRANE_WINDOWS_SDK}/qt ${VELTRANE_WINDOWS_SDK}/hidapi)
set(CMAKE_PREFIX_PATH ${VELTRANE_WINDOWS_SDK}/qt ${VELTRANE_WINDOWS_SDK}/hidapi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

set(QT_HOST_PATH /usr CACHE PATH "Qt host tools")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Qt host tools' CMake packages")

# Wine runs what the build made; scripts/wine-run gives it a private prefix and quiet logs.
get_filename_component(_veltrane_root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${_veltrane_root}/scripts/wine-run)
