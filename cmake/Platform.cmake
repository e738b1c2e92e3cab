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
  get_target_property(_hidapi_type hidapi::hidapi TYPE)
  if(_hidapi_type STREQUAL "SHARED_LIBRARY")
    list(APPEND VELTRANE_RUNTIME_DIRS "$<TARGET_FILE_DIR:hidapi::hidapi>")
  endif()
endif()
# Qt's offscreen platform reads fonts with FreeType on Windows, from QT_QPA_FONTDIR;
# Linux has fontconfig and macOS Core Text, which find the system's fonts themselves.
set(VELTRANE_FONT_DIR "")
if(WIN32)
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
  if(WIN32)
    set(mods)
    foreach(dir IN LISTS VELTRANE_RUNTIME_DIRS)
      list(APPEND mods "PATH=path_list_prepend:${dir}")
    endforeach()
    set_tests_properties(${test} PROPERTIES ENVIRONMENT_MODIFICATION "${mods}")
  endif()
endfunction()
