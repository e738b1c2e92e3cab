# Qt's and the standard library's headers, parsed once per build instead of once per file:
# most of a file's compile time here is spent reading them. Two headers are precompiled, one
# for targets on QtCore only and one for targets with widgets, and every target reuses one of
# them (REUSE_FROM). A reused header must have been made with the macros its users define the
# same way, so each is made with only those that every user of it defines (QT_CORE_LIB, and
# QT_GUI_LIB and QT_WIDGETS_LIB for widgets); macros a user adds (QT_TESTLIB_LIB, a test's
# folders) are not read by these headers. QtTest is left out: its header reads QT_WIDGETS_LIB.
#
# Include this file after the compile options that apply to every target, and call
# veltrane_precompile_all_targets() once every target exists.
# clang writes the absolute paths of its build tree into a precompiled header, and the compiler
# cache hashes the header: every file of a clone in another folder (CI's) would miss the cache
# and compile again. GCC's header holds no such path. So clang builds (the sanitizer tree) go
# without, and stay warm from any folder.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(_veltrane_pch_default OFF)
else()
  set(_veltrane_pch_default ON)
endif()
option(VELTRANE_PCH "Precompile the Qt and standard headers every target uses" ${_veltrane_pch_default})

set(VELTRANE_PCH_CORE_HEADERS
  <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <cstring>
  <deque> <functional> <limits> <map> <memory> <mutex> <optional> <set> <string> <utility>
  <vector>
  <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QElapsedTimer> <QEventLoop> <QFile>
  <QFileInfo> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QList> <QMap> <QObject>
  <QPointer> <QSet> <QString> <QStringList> <QTemporaryDir> <QTextStream> <QTimer>
  <QVariant>
)
set(VELTRANE_PCH_WIDGETS_HEADERS
  ${VELTRANE_PCH_CORE_HEADERS}
  <QAccessible> <QApplication> <QColor> <QFont> <QFontMetrics> <QImage> <QKeyEvent> <QLabel>
  <QLineEdit> <QMenu> <QMouseEvent> <QPainter> <QPixmap> <QPushButton> <QScreen> <QWidget>
)

if(VELTRANE_PCH)
  # Empty translation units: the targets exist to make the two headers.
  set(_pch_source ${CMAKE_CURRENT_BINARY_DIR}/veltrane_pch.cpp)
  file(CONFIGURE OUTPUT ${_pch_source} CONTENT "// Makes the precompiled header of its target.\n")
  add_library(veltrane_pch_core OBJECT ${_pch_source})
  target_link_libraries(veltrane_pch_core PRIVATE Qt6::Core)
  target_precompile_headers(veltrane_pch_core PRIVATE ${VELTRANE_PCH_CORE_HEADERS})
  add_library(veltrane_pch_widgets OBJECT ${_pch_source})
  target_link_libraries(veltrane_pch_widgets PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets)
  target_precompile_headers(veltrane_pch_widgets PRIVATE ${VELTRANE_PCH_WIDGETS_HEADERS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    # The compiler cache hashes the preprocessed file when the direct lookup misses; this
    # keeps the header's use in it (ccache's advice for GCC's precompiled headers).
    add_compile_options(-fpch-preprocess)
  endif()
endif()

# Every target of DIR and its subfolders.
function(_veltrane_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _veltrane_targets_below(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Sets OUT to "widgets" when TARGET links Qt's widgets (directly or through a library of
# ours), "core" when it links QtCore only, "" when it links no Qt.
function(_veltrane_qt_level target out)
  set(queue ${target})
  set(seen)
  set(level "")
  while(queue)
    list(POP_FRONT queue item)
    if(item MATCHES "^\\$<LINK_ONLY:(.*)>$")
      set(item "${CMAKE_MATCH_1}")
    endif()
    if(item MATCHES "^Qt6?::Widgets$")
      set(level widgets)
      break()
    elseif(item MATCHES "^Qt6?::Core$")
      set(level core)
    endif()
    if(NOT TARGET ${item} OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(imported ${item} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type ${item} TYPE)
    get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND queue ${links})
    endif()
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${item} LINK_LIBRARIES)
      if(links)
        list(APPEND queue ${links})
      endif()
    endif()
  endwhile()
  set(${out} ${level} PARENT_SCOPE)
endfunction()

function(veltrane_precompile_all_targets)
  if(NOT VELTRANE_PCH)
    return()
  endif()
  _veltrane_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
       OR target MATCHES "^veltrane_pch_")
      continue()
    endif()
    _veltrane_qt_level(${target} level)
    if(level)
      target_precompile_headers(${target} REUSE_FROM veltrane_pch_${level})
    endif()
  endforeach()
endfunction()
