# Run after a test program is linked (cmake -P): lists its tests and writes CTEST_FILE, which
# CTest reads, with one test per group of up to GROUP_SIZE GoogleTest suites (in the program's
# order), named after its suites joined by commas and running
# `PROGRAM --gtest_filter=<suite>.*:<suite>.*... --gtest_shuffle` in WORKING_DIRECTORY. Each
# run takes a seed of its own (GTEST_RANDOM_SEED in the environment fixes it), which GoogleTest
# prints first, so that a test that depends on what ran before it fails with the seed that
# reproduces it. Typed and parameterised suites are listed by GoogleTest under their full names
# ("Instance/Suite", "Suite/0") and run the same way. A process per group rather than per test or per suite: under the sanitizers a
# test program takes a good half second to start and exit, more than most suites take to run,
# and the program's main takes down after each test what it left. PROPERTIES (key;value;...) go
# to every test; COST, the number of tests in the group, makes CTest start the largest groups
# first when it has no timings yet; LABELS names the group's suites (`ctest -L '^Suite$'`).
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
if(NOT GROUP_SIZE)
  set(GROUP_SIZE 1)
endif()

# addGroup(): the test of the suites gathered in `group`, which it empties.
macro(addGroup)
  if(group)
    list(JOIN group "," name)
    list(JOIN group ".*:" filter)
    set(cost 0)
    foreach(member IN LISTS group)
      math(EXPR cost "${cost} + ${count_${member}}")
    endforeach()
    string(APPEND script
      "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}.*]==] --gtest_shuffle)\n"
      "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
      " COST ${cost} LABELS [==[${group}]==] SKIP_RETURN_CODE 77${property_text})\n")
    set(group)
  endif()
endmacro()

set(group)
foreach(suite IN LISTS suites)
  if(suite MATCHES "^DISABLED_")
    string(APPEND script
      "add_test([==[${suite}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${suite}]==] PROPERTIES DISABLED TRUE)\n")
    continue()
  endif()
  list(APPEND group "${suite}")
  list(LENGTH group length)
  if(length GREATER_EQUAL GROUP_SIZE)
    addGroup()
  endif()
endforeach()
addGroup()
file(WRITE "${CTEST_FILE}" "${script}")
