# Precompiled headers: most of the compiler's reading is the same Qt and standard headers, so two
# hosts precompile them once and every other target reuses their result (REUSE_FROM):
#   planning_pch        the standard and Qt headers: libraries, programs, benchmarks;
#   planning_pch_tests  the same and GoogleTest: everything under tests/ (made in tests/).
#
# GCC takes a precompiled header only when the flags that change code generation (-fPIC, -O, -g,
# -std) are the same, and when every macro defined while it was made is defined alike where it is
# used. So the hosts carry the definitions every user has and nothing more (NDEBUG, QT_CORE_LIB,
# QT_NO_DEBUG; GTEST_HAS_PTHREAD for the tests), the include folders of every Qt module the header
# reads, and -fPIC: Qt's targets add -fPIC after -fPIE to executables, so programs and libraries
# share one header. -Winvalid-pch under -Werror turns any mismatch into a build error instead of a
# silently slower build. A target without Qt sets DISABLE_PRECOMPILE_HEADERS.
#
# ccache: objects built with a precompiled header are cached only with the sloppiness set by the
# compiler launcher (CMakeLists.txt); -fpch-preprocess keeps its preprocessor pass from reading
# the headers again as text.

option(PLANNING_PCH "Precompile the Qt and standard headers" ON)

set(PLANNING_PCH_HEADERS
    <algorithm> <charconv> <chrono> <cmath> <cstdio> <cstdlib> <cstring> <exception> <fstream>
    <functional> <map> <memory> <mutex> <optional> <sstream> <stdexcept> <string> <string_view>
    <unordered_map> <utility> <vector>
    <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QEvent> <QFile> <QFileInfo> <QList>
    <QLocale> <QMap> <QObject> <QPointer> <QRegularExpression> <QSet> <QString> <QStringList> <QTimer>
    <QVariant> <QAbstractItemModel> <QAbstractProxyModel> <QItemSelectionModel>
    <QAction> <QColor> <QFocusEvent> <QImage> <QKeyEvent> <QPainter> <QStandardItemModel>
    <QAbstractButton> <QAbstractItemView> <QApplication> <QCheckBox> <QComboBox> <QDateEdit> <QDialog>
    <QFrame> <QGridLayout> <QGroupBox> <QHBoxLayout> <QHeaderView> <QLabel> <QLayout> <QLineEdit>
    <QMenu> <QPlainTextEdit> <QPushButton> <QRadioButton> <QScrollBar> <QSpinBox> <QStyle>
    <QStyledItemDelegate> <QTabWidget> <QTableView> <QTextEdit> <QToolButton> <QTreeView>
    <QVBoxLayout> <QWidget>)

# planning_pch_host(NAME [LIBS ...] [HEADERS ...]): an object library that only makes the header.
function(planning_pch_host name)
  cmake_parse_arguments(P "" "" "LIBS;HEADERS" ${ARGN})
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  target_link_libraries(${name} PRIVATE Qt6::Core ${P_LIBS})
  # Headers only: the definitions of Gui and Widgets would bind every user to them.
  foreach(qt Gui Widgets)
    target_include_directories(${name} SYSTEM PRIVATE $<TARGET_PROPERTY:Qt6::${qt},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_precompile_headers(${name} PRIVATE ${PLANNING_PCH_HEADERS} ${P_HEADERS})
endfunction()

if(PLANNING_PCH)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_LAUNCHER)
    add_compile_options(-fpch-preprocess)
  endif()
  planning_pch_host(planning_pch)
endif()

# planning_targets_in(DIR OUT): the targets made in DIR and the folders below it.
function(planning_targets_in dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    planning_targets_in(${sub} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Called once every target exists: each compiled target reuses its host's header.
function(planning_reuse_pch)
  if(NOT PLANNING_PCH)
    return()
  endif()
  planning_targets_in(${PROJECT_SOURCE_DIR} targets)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    get_target_property(off ${t} DISABLE_PRECOMPILE_HEADERS)
    get_target_property(own ${t} PRECOMPILE_HEADERS)
    get_target_property(reused ${t} PRECOMPILE_HEADERS_REUSE_FROM)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" OR off OR own
       OR reused)
      continue()
    endif()
    get_target_property(dir ${t} SOURCE_DIR)
    set(host planning_pch)
    if(TARGET planning_pch_tests AND "${dir}/" MATCHES "^${PROJECT_SOURCE_DIR}/tests/")
      set(host planning_pch_tests)
    endif()
    set_property(TARGET ${t} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM ${host})
    add_dependencies(${t} ${host})
  endforeach()
endfunction()
