# Runs after a Qt Test program is built: asks it for its test functions and writes one CTest
# entry per function, so that ctest -j"$(nproc)" runs them side by side.
#   cmake -DEXE=<program> -DPREFIX=<test name prefix> -DOUT=<ctest include file> -P ...
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${EXE}" -functions OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXE} -functions failed (${rc})")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(content "")
foreach(line ${lines})
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
    set(fn "${CMAKE_MATCH_1}")
    string(APPEND content
      "add_test(\"${PREFIX}.${fn}\" \"${EXE}\" \"${fn}\")\n"
      "set_tests_properties(\"${PREFIX}.${fn}\" PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)\n")
  endif()
endforeach()
file(WRITE "${OUT}" "${content}")
