# Shared build rules for every library of the project.
#
# A library directory holds src/ (sources, found by glob so that adding a file needs no
# edit here), test/ (GoogleTest sources, in folders as one likes: all of them make one test
# program, <library>Tests), bench/ (Google Benchmark sources, one program) and fuzz/ (fuzz
# targets: each <name>.cpp defines LLVMFuzzerTestOneInput and has a seed corpus in
# fuzz/<name>_corpus/, replayed by the test program as the CTest test <name>.corpus).

# -Wshadow=local is GCC's alone (the fuzz build uses clang).
set(QM_WARNINGS -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor -Wno-unused-parameter)

# Report paths relative to the source tree, so messages read "src/.../File.cpp(12) : ...".
# Through ccache the compiler gets paths relative to the build directory, so that form is
# mapped; the absolute one only without it, since it would put the checkout's place into
# every cache key.
file(RELATIVE_PATH QM_SOURCE_FROM_BUILD ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
string(REGEX REPLACE "/+$" "" QM_SOURCE_FROM_BUILD "${QM_SOURCE_FROM_BUILD}")
set(QM_COMMON_FLAGS)
if(NOT QM_CCACHE)
  list(APPEND QM_COMMON_FLAGS "-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=")
endif()
if(QM_SOURCE_FROM_BUILD)
  list(APPEND QM_COMMON_FLAGS "-fmacro-prefix-map=${QM_SOURCE_FROM_BUILD}/=")
endif()

if(QM_SANITIZE)
  # GCC leaves float-to-integer overflow out of "undefined"; the clamps that guard such
  # conversions are only tested when it is checked too.
  set(QM_SAN_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)
  add_compile_options(${QM_SAN_FLAGS})
  # The standard library's preconditions (std::clamp's bounds, an index within its container)
  # are undefined behaviour that no sanitizer sees; libstdc++ checks them itself with this.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${QM_SAN_FLAGS})
  # The checks' static data makes a test program's globals some 50 MB. As a position-
  # independent program it starts with nearly two million relocations to apply, and every
  # test is a process of its own; linked at a fixed address it starts in about half the
  # time. The gold linker links these programs in half the time of the default one.
  add_link_options(-no-pie -fuse-ld=gold)
endif()
set(QM_SANITIZER_DEFAULTS ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
set(QM_DISCOVER_TEST_SUITES ${CMAKE_CURRENT_LIST_DIR}/DiscoverTestSuites.cmake)

# qm_program_defaults(<target>): what every executable of the project carries; in the
# sanitizer build, the runtime's default options.
function(qm_program_defaults target)
  if(QM_SANITIZE)
    target_sources(${target} PRIVATE ${QM_SANITIZER_DEFAULTS})
  endif()
endfunction()
if(QM_FUZZERS)
  # Coverage in every library, so that libFuzzer sees the code it drives, not only the target.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
add_compile_options(${QM_COMMON_FLAGS})

# Every test's environment. Mesa's software renderer rasterises on the calling thread, so
# that tests running side by side do not each start a thread per core; LeakSanitizer leaves
# alone what Mesa's and LLVM's own libraries keep for the life of the process. Two
# properties of one value each, because a list would not survive test discovery.
set(QM_TEST_ENVIRONMENT_PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/LeakSanitizer.supp:print_suppressions=0"
  ENVIRONMENT_MODIFICATION "LP_NUM_THREADS=set:0")

# qm_library_unity(<target>): a library's sources compiled in unity batches (QM_UNITY) of 32:
# each batch compiles the inline code its sources share once (the client engine took 440 s of
# one core in batches of 8, 309 s in 16, 289 s in 32). As in a test batch, a file's
# namespace-scope names reach the files after it: each takes names of its own.
function(qm_library_unity target)
  if(QM_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 32)
    # A unity file includes its sources by their absolute paths.
    target_compile_options(${target} PRIVATE "-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=")
  endif()
endfunction()

# qm_library(NAME <name> [DEPS <targets...>] [PACKAGES <imported...>])
function(qm_library)
  cmake_parse_arguments(QL "" "NAME" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/*.c)
  if(sources)
    add_library(${QL_NAME} STATIC ${sources})
    target_include_directories(${QL_NAME} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_compile_options(${QL_NAME} PRIVATE ${QM_WARNINGS})
    target_link_libraries(${QL_NAME} PUBLIC ${QL_DEPS} ${QL_LIBS})
    qm_library_unity(${QL_NAME})
  else()
    add_library(${QL_NAME} INTERFACE)
    target_include_directories(${QL_NAME} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${QL_NAME} INTERFACE ${QL_DEPS} ${QL_LIBS})
  endif()
endfunction()

# The tests' own code (test/ and the corpus replays) is compiled unoptimised: the libraries
# they test keep the build's optimisation, and the tests' time is spent in them. Under both
# sanitizers a test source costs some 30 % less to compile at -O0 than at -O1 -fno-inline.
set(QM_TEST_CODE_OPTIONS $<$<CONFIG:RelWithDebInfo,Release>:-O0>)
if(QM_SANITIZE)
  # The same address checks as calls into the runtime rather than inline: a tenth less to
  # compile, and the libraries under test keep theirs inline. Nor are the tests' own pointers
  # checked for null or alignment (a third of what a test source cost to compile, and half its
  # object): a null one stops the test anyway, and the libraries keep both checks.
  list(APPEND QM_TEST_CODE_OPTIONS $<$<CXX_COMPILER_ID:GNU>:--param=asan-instrumentation-with-call-threshold=0>
    -fno-sanitize=null,alignment)
endif()

# qm_tests(LIBRARY <name> [DEPS <targets...>] [APART <folders...>] [ALONE <test sources...>])
# Every test source of the library, test/**/*.cpp (found by glob: a new folder or file needs
# no edit), goes into one program, <name>Tests. A folder named in APART is a program of its
# own, <name>_<folder>_tests, for tests that change the whole process (their own allocation
# operators). A source named in ALONE (relative to the library) joins no unity batch: its
# names clash with those of another file of its folder. CTest runs each GoogleTest suite in a
# process of its own.
function(qm_tests)
  cmake_parse_arguments(QT "" "LIBRARY" "DEPS;APART;ALONE" ${ARGN})
  if(NOT QM_TESTS OR NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/test)
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test/*.cpp)
  list(TRANSFORM QT_ALONE PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  _qm_unity_by_folder(${CMAKE_CURRENT_SOURCE_DIR}/test "${QT_ALONE}" ${sources})
  foreach(folder ${QT_APART})
    file(GLOB_RECURSE apart CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test/${folder}/*.cpp)
    if(apart)
      list(REMOVE_ITEM sources ${apart})
      _qm_test_program(${QT_LIBRARY}_${folder}_tests "${QT_LIBRARY};${QT_DEPS}")
      target_sources(${QT_LIBRARY}_${folder}_tests PRIVATE ${apart})
    endif()
  endforeach()
  if(sources)
    _qm_test_program(${QT_LIBRARY}Tests "${QT_LIBRARY};${QT_DEPS}")
    target_sources(${QT_LIBRARY}Tests PRIVATE ${sources})
  endif()
endfunction()

# Sources of a test program per unity batch (QM_UNITY): the files of one folder, in name order,
# QM_TEST_UNITY_BATCH at a time. A batch parses the headers its files share once, and
# instantiates and compiles the inline code they share once. Batches never cross folders, so
# that a new file moves only its own folder's batches. In a batch, what one file declares at
# namespace scope (an anonymous namespace's names, those its `using namespace` brings in) is
# seen by the files after it: helpers of two files of a folder take names of their own.
set(QM_TEST_UNITY_BATCH 8 CACHE STRING "Test sources of one folder per unity batch")

# _qm_unity_by_folder(<base> <alone> <sources...>): the unity groups of the test sources under
# <base>. A source in the list <alone> keeps its place in its folder's count (the batches of
# the others stay as they were) but is compiled by itself.
function(_qm_unity_by_folder base alone)
  if(NOT QM_UNITY)
    return()
  endif()
  set(sources ${ARGN})
  list(SORT sources)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative ${base} ${source})
    get_filename_component(folder "${relative}" DIRECTORY)
    string(MAKE_C_IDENTIFIER "f_${folder}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR batch "${count_${key}} / ${QM_TEST_UNITY_BATCH}")
    math(EXPR count_${key} "${count_${key}} + 1")
    if(NOT source IN_LIST alone)
      set_source_files_properties(${source} PROPERTIES UNITY_GROUP "${key}_${batch}")
    endif()
  endforeach()
endfunction()

# CTest runs a test program's suites in groups of this many, each group in a process of its own
# (DiscoverTestSuites.cmake).
set(QM_TEST_GROUP_SIZE 10 CACHE STRING "GoogleTest suites per CTest test")

# _qm_test_program(<name> <deps>): the test program <name>, made on first call; later calls
# add their dependencies.
function(_qm_test_program name deps)
  if(TARGET ${name})
    target_link_libraries(${name} PRIVATE ${deps})
    return()
  endif()
  add_executable(${name})
  qm_program_defaults(${name})
  target_compile_options(${name} PRIVATE ${QM_WARNINGS} ${QM_TEST_CODE_OPTIONS})
  if(QM_UNITY)
    # Only the sources given a unity group join one (_qm_unity_by_folder); a unity file
    # includes them by their absolute paths.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    target_compile_options(${name} PRIVATE "-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=")
  endif()
  # GoogleTest's header is most of what the compiler parses for a test source: parsed once
  # per program.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
  # A main that takes down after each test what it left, so that a program also passes run whole.
  if("clientTestSupport" IN_LIST deps)
    set(main clientTestMain)
  else()
    set(main testMain)
  endif()
  target_link_libraries(${name} PRIVATE ${deps} testSupport GTest::gtest GTest::gmock ${main})
  # One CTest test per GoogleTest suite, named after it; the main takes down the engine's
  # process-wide services after each test.
  set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${name}> -D CTEST_FILE=${ctest_file}
      -D WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR} -D DISCOVERY_TIMEOUT=120
      -D GROUP_SIZE=${QM_TEST_GROUP_SIZE}
      "-D PROPERTIES=TIMEOUT;600;${QM_TEST_ENVIRONMENT_PROPERTIES}"
      -P ${QM_DISCOVER_TEST_SUITES}
    BYPRODUCTS ${ctest_file}
    VERBATIM)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${ctest_file})
endfunction()

# qm_benchmarks(LIBRARY <name> [DEPS <targets...>]): every bench/*.cpp in one program,
# <name>Benchmarks, built only where QM_BENCHMARKS is on (scripts/bench.sh).
function(qm_benchmarks)
  cmake_parse_arguments(QB "" "LIBRARY" "DEPS" ${ARGN})
  if(NOT QM_BENCHMARKS OR NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/bench)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(name ${QB_LIBRARY}Benchmarks)
  add_executable(${name} ${sources})
  qm_program_defaults(${name})
  target_compile_options(${name} PRIVATE ${QM_WARNINGS})
  target_link_libraries(${name} PRIVATE ${QB_LIBRARY} ${QB_DEPS} testSupport benchmark::benchmark benchmark::benchmark_main)
  if(QM_TESTS)
    # A short run in a test pass that asks for the benchmarks keeps them working; figures
    # come from Release builds.
    add_test(NAME ${name}.smoke COMMAND ${name} --benchmark_min_time=0.001)
    set_tests_properties(${name}.smoke PROPERTIES TIMEOUT 600 ${QM_TEST_ENVIRONMENT_PROPERTIES})
  endif()
endfunction()

# qm_fuzzers(LIBRARY <name> [DEPS <targets...>] [KITS <test sources...>])
# Each fuzz/<target>.cpp defines LLVMFuzzerTestOneInput and has a seed corpus in
# fuzz/<target>_corpus/ (both found by glob: a new target needs no edit). Where QM_FUZZERS is
# on (clang), each target is a libFuzzer program, <target>_fuzzer. In every test build the
# targets are compiled under names of their own (LLVMFuzzerTestOneInput renamed by a macro)
# into the library's test program, and the test <target>.corpus runs
# `<name>Tests --fuzz-replay <target> fuzz/<target>_corpus`, once over every file. KITS names
# test sources (relative to the library) that fuzz targets use: the test program has them
# already, each libFuzzer program gets them too. With QM_UNITY the targets are compiled eight
# to a source, so a target keeps its helpers in a namespace of its own and opens it only
# inside LLVMFuzzerTestOneInput.
function(qm_fuzzers)
  cmake_parse_arguments(QF "" "LIBRARY" "DEPS;KITS" ${ARGN})
  list(TRANSFORM QF_KITS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(program ${QF_LIBRARY}Tests)
  set(count 0)
  set(batches)
  set(registrations "// Made by the build from fuzz/*.cpp: the library's fuzz targets, each under its own name.\n#include \"testSupport/FuzzReplay.h\"\n")
  foreach(source ${sources})
    get_filename_component(target ${source} NAME_WE)
    if(QM_FUZZERS)
      add_executable(${target}_fuzzer ${source} ${QF_KITS})
      qm_program_defaults(${target}_fuzzer)
      target_compile_options(${target}_fuzzer PRIVATE -fsanitize=fuzzer)
      target_link_options(${target}_fuzzer PRIVATE -fsanitize=fuzzer)
      target_link_libraries(${target}_fuzzer PRIVATE ${QF_LIBRARY} ${QF_DEPS} testSupport)
    endif()
    if(QM_TESTS)
      string(MAKE_C_IDENTIFIER ${target} symbol)
      set(function qmFuzzTarget_${symbol})
      if(QM_UNITY)
        # Eight targets to a source, each renamed around its own inclusion: compiled alone,
        # each parsed the same headers and compiled the same inline code again.
        math(EXPR batch "${count} / 8")
        math(EXPR count "${count} + 1")
        string(APPEND batch_${batch} "#define LLVMFuzzerTestOneInput ${function}\n#include \"${source}\"\n#undef LLVMFuzzerTestOneInput\n")
        list(APPEND batches ${batch})
      else()
        add_library(${target}_replayObjects OBJECT ${source})
        target_compile_definitions(${target}_replayObjects PRIVATE LLVMFuzzerTestOneInput=${function})
        target_compile_options(${target}_replayObjects PRIVATE ${QM_TEST_CODE_OPTIONS})
        target_link_libraries(${target}_replayObjects PRIVATE ${QF_LIBRARY} ${QF_DEPS} testSupport)
        target_link_libraries(${program} PRIVATE ${target}_replayObjects)
      endif()
      string(APPEND registrations
        "extern \"C\" int ${function}(uint8_t const *, size_t);\n"
        "static FuzzReplay::Registration const ${function}_registration(\"${target}\", &${function});\n")
      _qm_test_program(${program} "${QF_LIBRARY};${QF_DEPS}")
      add_test(NAME ${target}.corpus
        COMMAND ${program} --fuzz-replay ${target} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${target}_corpus)
      set_tests_properties(${target}.corpus PROPERTIES TIMEOUT 600 ${QM_TEST_ENVIRONMENT_PROPERTIES})
    endif()
  endforeach()
  if(QM_TESTS AND batches)
    # Included by their absolute paths, as in a unity file.
    list(REMOVE_DUPLICATES batches)
    set(replaySources)
    foreach(batch ${batches})
      set(replaySource ${CMAKE_CURRENT_BINARY_DIR}/${QF_LIBRARY}FuzzReplay_${batch}.cpp)
      file(CONFIGURE OUTPUT ${replaySource} CONTENT "${batch_${batch}}" @ONLY)
      list(APPEND replaySources ${replaySource})
    endforeach()
    add_library(${QF_LIBRARY}_fuzzReplayObjects OBJECT ${replaySources})
    target_compile_options(${QF_LIBRARY}_fuzzReplayObjects PRIVATE ${QM_TEST_CODE_OPTIONS} "-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=")
    target_link_libraries(${QF_LIBRARY}_fuzzReplayObjects PRIVATE ${QF_LIBRARY} ${QF_DEPS} testSupport)
    target_link_libraries(${program} PRIVATE ${QF_LIBRARY}_fuzzReplayObjects)
  endif()
  if(QM_TESTS)
    # Written only when it changes, so that an unchanged list compiles nothing again.
    set(list ${CMAKE_CURRENT_BINARY_DIR}/${QF_LIBRARY}FuzzTargets.cpp)
    file(CONFIGURE OUTPUT ${list} CONTENT "${registrations}" @ONLY)
    target_sources(${program} PRIVATE ${list})
  endif()
endfunction()
