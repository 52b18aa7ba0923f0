# Run after a test program is linked (cmake -P): lists its tests and writes CTEST_FILE, which
# CTest reads, with one test per GoogleTest suite, named after the suite and running
# `PROGRAM --gtest_filter=<suite>.*` in WORKING_DIRECTORY. Typed and parameterised suites are
# listed by GoogleTest under their full names ("Instance/Suite", "Suite/0") and run the same way.
# A process per suite rather than per test: most of a short test's time was the process's start
# and exit under the sanitizers. PROPERTIES (key;value;...) go to every test; COST, the number
# of tests in the suite, makes CTest start the largest suites first when it has no timings yet.
execute_process(
  COMMAND "${PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
  TIMEOUT ${DISCOVERY_TIMEOUT}
  OUTPUT_VARIABLE output
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${PROGRAM} failed (${result}):\n${output}")
endif()

string(REPLACE ";" "\\;" output "${output}")
string(REPLACE "\n" ";" lines "${output}")
set(suites)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(count_${suite} 0)
  elseif(line MATCHES "^  [^ ]" AND DEFINED suite)
    math(EXPR count_${suite} "${count_${suite}} + 1")
  endif()
endforeach()

set(script "# Written by DiscoverTestSuites.cmake from ${PROGRAM} --gtest_list_tests.\n")
set(property_text "")
foreach(item IN LISTS PROPERTIES)
  string(APPEND property_text " [==[${item}]==]")
endforeach()
foreach(suite IN LISTS suites)
  string(APPEND script
    "add_test([==[${suite}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
    " COST ${count_${suite}} SKIP_RETURN_CODE 77${property_text})\n")
  if(suite MATCHES "^DISABLED_")
    string(APPEND script "set_tests_properties([==[${suite}]==] PROPERTIES DISABLED TRUE)\n")
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
