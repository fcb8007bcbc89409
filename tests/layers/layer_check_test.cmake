# cmake -DSOURCE=<source dir> -DWORK=<scratch dir> -P layer_check_test.cmake
# Runs the layer check on small scratch trees: each include below must be refused or let through
# exactly as the project's rules say.
include(${SOURCE}/cmake/layer_rules.cmake)

set(errors "")
# case name | file under the scratch root | the include it holds | FAIL or PASS
set(cases
    "qt_in_core|core/a.cpp|#include <QString>|FAIL"
    "qt_in_platform|platform/a.h|  #  include <QWidget>|FAIL"
    "ui_in_core|core/model/a.cpp|#include \"ui/screen_frame.h\"|FAIL"
    "qt_toolkit_in_core|core/a.cpp|#include \"platform/qt/qt_toolkit.h\"|FAIL"
    "model_in_forms|core/forms/a.h|#include \"core/model/settings_model.h\"|FAIL"
    "qt_in_forms|core/forms/a.cpp|#include <QString>|FAIL"
    "forms_in_model|core/model/a.cpp|#include \"core/forms/zen_digit.h\"|PASS"
    "screen_in_updater|updater/a.cpp|#include \"settings_tool/simple/frmKanni_Data.h\"|FAIL"
    "main_window_in_updater|updater/a.h|#include \"settings_tool/main/frmKanni_menu.h\"|FAIL"
    "shared_window_in_updater|updater/a.cpp|#include \"ui/frmKanni_Comm.h\"|PASS"
    "qt_in_platform_qt|platform/qt/a.cpp|#include <QWidget>|PASS"
    "qt_in_ui|ui/a.cpp|#include <QWidget>|PASS"
    "platform_in_core|core/a.cpp|#include \"platform/clock.h\"|PASS"
    "standard_in_core|core/a.cpp|#include <string>|PASS")
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 path)
  list(GET fields 2 include)
  list(GET fields 3 expected)
  set(root "${WORK}/${name}")
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/${path}" "${include}\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DROOT=${root} "-DRULES=${R5_LAYER_RULES}"
            -P ${SOURCE}/cmake/check_layers.cmake
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(expected STREQUAL "FAIL" AND rc EQUAL 0)
    list(APPEND errors "${name}: '${include}' in ${path} was let through")
  elseif(expected STREQUAL "PASS" AND NOT rc EQUAL 0)
    list(APPEND errors "${name}: '${include}' in ${path} was refused")
  endif()
endforeach()
if(errors)
  list(JOIN errors "\n  " text)
  message(FATAL_ERROR "The layer check is wrong:\n  ${text}")
endif()
