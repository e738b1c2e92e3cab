# Fails when a source file outside src/platform includes a header that exists on one
# operating system only: the rest of the code is written on Qt and the standard
# library, so it builds on Linux, Windows and macOS alike.
#   cmake -DROOT=<tree> -DDIRS="src;cli;..." [-DSKIP=<folder to leave out>] -P check_platform_headers.cmake
cmake_minimum_required(VERSION 3.21)
if(NOT ROOT OR NOT DIRS)
  message(FATAL_ERROR "ROOT and DIRS must be given")
endif()

# POSIX, Linux, BSD/macOS and Windows headers.
set(pattern "^[ \t]*#[ \t]*include[ \t]*[<\"]((unistd|fcntl|poll|signal|termios|dirent|pwd|grp|dlfcn|pthread|syslog|libgen|spawn|sched|semaphore|windows|winsock2|ws2tcpip|io|direct|process|shlobj|tchar)\\.h|(sys|linux|asm|netinet|arpa|net|mach|IOKit|CoreFoundation)/[^>\"]+)[>\"]")

set(found "")
foreach(dir IN LISTS DIRS)
  file(GLOB_RECURSE files LIST_DIRECTORIES false
       "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.hpp" "${ROOT}/${dir}/*.cpp" "${ROOT}/${dir}/*.cc" "${ROOT}/${dir}/*.c")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH rel "${ROOT}" "${file}")
    if(rel MATCHES "^src/platform/")
      continue()
    endif()
    if(SKIP AND rel MATCHES "^${SKIP}/")
      continue()
    endif()
    file(STRINGS "${file}" lines REGEX "${pattern}")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      list(APPEND found "${rel}: ${line}")
    endforeach()
  endforeach()
endforeach()

if(found)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "operating-system headers outside src/platform:\n  ${text}")
endif()
message(STATUS "no operating-system headers outside src/platform")
