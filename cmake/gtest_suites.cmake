# Runs after a GoogleTest program is built: asks it for its test suites and writes one CTest entry
# per suite. Every case still runs and reports itself; a suite runs in one process because
# starting a process costs more here than most cases do.
#   cmake -DEXE=<program> -DOUT=<ctest include file> -P gtest_suites.cmake
execute_process(COMMAND "${EXE}" --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${rc})")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(content "")
foreach(line ${lines})
  # A suite line starts in the first column and ends with "."; cases are indented.
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND content
      "add_test(\"${suite}\" \"${EXE}\" \"--gtest_filter=${suite}.*\")\n"
      "set_tests_properties(\"${suite}\" PROPERTIES TIMEOUT 300)\n")
  endif()
endforeach()
file(WRITE "${OUT}" "${content}")
