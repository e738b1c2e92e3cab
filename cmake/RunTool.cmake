# cmake -DVELTRANE_TOOL=... -DVELTRANE_TOOL_ARGS=a|b -DVELTRANE_RUNTIME_DIRS=d1|d2 [-DVELTRANE_FONT_DIR=...]
#       [-DVELTRANE_TOOL_EMULATOR=...] -P RunTool.cmake
#
# Runs a program built here during the build (the skin generator) on the offscreen
# platform, with the folders of its shared libraries in front of PATH and, where the
# system needs one, the folder Qt reads fonts from. Fails the build when the tool fails.
string(REPLACE "|" ";" VELTRANE_TOOL_ARGS "${VELTRANE_TOOL_ARGS}")
string(REPLACE "|" ";" VELTRANE_RUNTIME_DIRS "${VELTRANE_RUNTIME_DIRS}")
if(CMAKE_HOST_WIN32)
  set(sep ";")
else()
  set(sep ":")
endif()
foreach(dir IN LISTS VELTRANE_RUNTIME_DIRS)
  file(TO_NATIVE_PATH "${dir}" native)
  set(ENV{PATH} "${native}${sep}$ENV{PATH}")
endforeach()
if(VELTRANE_FONT_DIR)
  set(ENV{QT_QPA_FONTDIR} "${VELTRANE_FONT_DIR}")
endif()
set(ENV{QT_QPA_PLATFORM} offscreen)
# A cross build's tool runs under its emulator (Wine), whose Windows PATH starts with WINEPATH.
if(VELTRANE_TOOL_EMULATOR)
  set(ENV{WINEPATH} "${VELTRANE_RUNTIME_DIRS}")
endif()
execute_process(COMMAND ${VELTRANE_TOOL_EMULATOR} "${VELTRANE_TOOL}" ${VELTRANE_TOOL_ARGS} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${VELTRANE_TOOL} failed: ${rc}")
endif()
