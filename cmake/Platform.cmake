# What differs between Linux, Windows and macOS in the build, kept in one place:
# where hidapi comes from, the warning flags of each compiler, and what a program
# built here needs to run during the build and the tests (its libraries and fonts).

# hidapi: its own CMake package first (Windows and macOS installs, vcpkg, Homebrew),
# then pkg-config (Linux distributions). Everything links Veltrane::hidapi and
# includes <hidapi.h>.
add_library(veltrane_hidapi INTERFACE)
add_library(Veltrane::hidapi ALIAS veltrane_hidapi)
find_package(hidapi CONFIG QUIET)
if(TARGET hidapi::hidapi)
  target_link_libraries(veltrane_hidapi INTERFACE hidapi::hidapi)
  set(VELTRANE_HIDAPI_FROM "CMake package hidapi::hidapi")
else()
  find_package(PkgConfig REQUIRED)
  foreach(module hidapi-hidraw hidapi hidapi-libusb)
    pkg_check_modules(HIDAPI QUIET IMPORTED_TARGET ${module})
    if(HIDAPI_FOUND)
      target_link_libraries(veltrane_hidapi INTERFACE PkgConfig::HIDAPI)
      set(VELTRANE_HIDAPI_FROM "pkg-config module ${module}")
      break()
    endif()
  endforeach()
  if(NOT HIDAPI_FOUND)
    message(FATAL_ERROR "hidapi not found: neither the CMake package hidapi::hidapi nor one of the "
                        "pkg-config modules hidapi-hidraw, hidapi, hidapi-libusb")
  endif()
endif()
message(STATUS "hidapi: ${VELTRANE_HIDAPI_FROM}")

# Warnings of each compiler; sources are UTF-8 (the Chinese captions are literals).
if(MSVC)
  add_compile_options(/W4 /utf-8 /permissive- /Zc:__cplusplus)
  add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN)
else()
  add_compile_options(-Wall -Wextra)
endif()
# Warnings fail the build (scripts/test-sanitizers builds so with clang). Only our own
# code is held to it: Qt and hidapi come in as system headers, whose warnings are silent.
option(VELTRANE_WERROR "Treat compiler warnings as errors" OFF)
if(VELTRANE_WERROR)
  if(MSVC)
    add_compile_options(/WX)
  else()
    add_compile_options(-Werror)
  endif()
endif()

# The folders holding the shared libraries a program built here loads (Windows finds
# DLLs through PATH only; elsewhere the build's run paths already point at them).
set(VELTRANE_RUNTIME_DIRS "$<TARGET_FILE_DIR:Qt6::Core>")
if(WIN32 AND TARGET hidapi::hidapi)
  # hidapi's own package puts its Windows backend behind an interface target.
  set(_hidapi_dll_target hidapi::hidapi)
  get_target_property(_hidapi_type hidapi::hidapi TYPE)
  if(_hidapi_type STREQUAL "INTERFACE_LIBRARY" AND TARGET hidapi::winapi)
    set(_hidapi_dll_target hidapi::winapi)
    get_target_property(_hidapi_type hidapi::winapi TYPE)
  endif()
  if(_hidapi_type STREQUAL "SHARED_LIBRARY")
    get_target_property(_hidapi_dll ${_hidapi_dll_target} IMPORTED_LOCATION_RELEASE)
    if(_hidapi_dll)
      get_filename_component(_hidapi_dir "${_hidapi_dll}" DIRECTORY)
      list(APPEND VELTRANE_RUNTIME_DIRS "${_hidapi_dir}")
    else()
      list(APPEND VELTRANE_RUNTIME_DIRS "$<TARGET_FILE_DIR:${_hidapi_dll_target}>")
    endif()
  endif()
endif()
# A mingw build also needs its compiler's runtime DLLs (libstdc++, libgcc, winpthread).
if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE _dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(IS_ABSOLUTE "${_dll_path}" AND EXISTS "${_dll_path}")
      get_filename_component(_dll_dir "${_dll_path}" DIRECTORY)
      get_filename_component(_dll_dir "${_dll_dir}" REALPATH)
      list(APPEND VELTRANE_RUNTIME_DIRS "${_dll_dir}")
      list(APPEND VELTRANE_MINGW_RUNTIME_DLLS "${_dll_dir}/${dll}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES VELTRANE_RUNTIME_DIRS)
endif()
# The same folders as plain paths, for scripts that start a cross build's programs under Wine
# (scripts/test-windows) and for the packaging of the DLLs (scripts/package-windows).
if(WIN32 AND CMAKE_CROSSCOMPILING)
  get_target_property(_qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
  get_filename_component(_qt_bin "${_qt_core_dll}" DIRECTORY)
  set(_plain_dirs "${_qt_bin}")
  foreach(dir IN LISTS VELTRANE_RUNTIME_DIRS)
    if(NOT dir MATCHES "^\\$<")
      list(APPEND _plain_dirs "${dir}")
    endif()
  endforeach()
  set(VELTRANE_WINE_RUNTIME_DIRS "${_plain_dirs}" CACHE INTERNAL "DLL folders of the cross build's programs")
  get_filename_component(_qt_plugins "${_qt_bin}/../plugins" ABSOLUTE)
  set(VELTRANE_QT_PLUGIN_DIR "${_qt_plugins}" CACHE INTERNAL "Qt's plugin folder of the cross build")
endif()
# Qt's offscreen platform reads fonts with FreeType on Windows, from QT_QPA_FONTDIR;
# Linux has fontconfig and macOS Core Text, which find the system's fonts themselves.
# A cross build run under Wine gets a folder of this machine's DejaVu and AR PL UMing
# files (Qt reads one folder, not its subfolders).
set(VELTRANE_FONT_DIR "")
if(WIN32 AND CMAKE_CROSSCOMPILING)
  set(VELTRANE_FONT_DIR "${CMAKE_BINARY_DIR}/fonts")
  file(MAKE_DIRECTORY "${VELTRANE_FONT_DIR}")
  file(GLOB _fonts /usr/share/fonts/truetype/dejavu/*.ttf /usr/share/fonts/truetype/arphic/*.tt[fc])
  foreach(font IN LISTS _fonts)
    get_filename_component(_name "${font}" NAME)
    file(CREATE_LINK "${font}" "${VELTRANE_FONT_DIR}/${_name}" SYMBOLIC)
  endforeach()
elseif(WIN32)
  file(TO_CMAKE_PATH "$ENV{WINDIR}/Fonts" VELTRANE_FONT_DIR)
endif()

# veltrane_run_tool_command(<var> <target> args...): a custom-command line that runs a
# tool built here during the build, with its libraries and fonts found on every system.
# Lists travel to the script joined by "|", which a command line keeps whole.
function(veltrane_run_tool_command var target)
  string(REPLACE ";" "|" args "${ARGN}")
  string(REPLACE ";" "|" dirs "${VELTRANE_RUNTIME_DIRS}")
  set(${var} ${CMAKE_COMMAND}
      "-DVELTRANE_TOOL=$<TARGET_FILE:${target}>"
      "-DVELTRANE_TOOL_EMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
      "-DVELTRANE_TOOL_ARGS=${args}"
      "-DVELTRANE_RUNTIME_DIRS=${dirs}"
      "-DVELTRANE_FONT_DIR=${VELTRANE_FONT_DIR}"
      -P ${PROJECT_SOURCE_DIR}/cmake/RunTool.cmake
      PARENT_SCOPE)
endfunction()

# veltrane_test_environment(<test>): the offscreen platform, plus the library folders
# on PATH and the font folder where the system needs them.
function(veltrane_test_environment test)
  set(env "QT_QPA_PLATFORM=offscreen")
  if(VELTRANE_FONT_DIR)
    list(APPEND env "QT_QPA_FONTDIR=${VELTRANE_FONT_DIR}")
  endif()
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "${env}")
  if(WIN32 AND CMAKE_CROSSCOMPILING)
    # Under Wine, Windows' PATH is the prefix's own with WINEPATH in front of it.
    string(REPLACE ";" "\\;" winepath "${VELTRANE_RUNTIME_DIRS}")
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "WINEPATH=${winepath}")
    # A test program without a console writes its report to the debugger, not to stdout:
    # CTest would show nothing of a failure.
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "QT_FORCE_STDERR_LOGGING=1")
  elseif(WIN32)
    set(mods)
    foreach(dir IN LISTS VELTRANE_RUNTIME_DIRS)
      list(APPEND mods "PATH=path_list_prepend:${dir}")
    endforeach()
    set_tests_properties(${test} PROPERTIES ENVIRONMENT_MODIFICATION "${mods}")
  endif()
endfunction()
