# Shared build rules for every library of the project.
#
# A library directory holds src/ (sources, found by glob so that adding a file needs no
# edit here), test/ (GoogleTest sources; each sub-folder of test/ becomes one test
# executable, loose files one more), bench/ (Google Benchmark sources) and fuzz/
# (fuzz targets: each <name>.cpp defines LLVMFuzzerTestOneInput and has a seed corpus in
# fuzz/<name>_corpus/, replayed as a CTest test in every build).

set(QM_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-unused-parameter)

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
    if(QM_UNITY)
      set_target_properties(${QL_NAME} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
      # A unity file includes its sources by their absolute paths.
      target_compile_options(${QL_NAME} PRIVATE "-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=")
    endif()
  else()
    add_library(${QL_NAME} INTERFACE)
    target_include_directories(${QL_NAME} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${QL_NAME} INTERFACE ${QL_DEPS} ${QL_LIBS})
  endif()
endfunction()

# qm_tests(LIBRARY <name> [DEPS <targets...>])
function(qm_tests)
  cmake_parse_arguments(QT "" "LIBRARY" "DEPS" ${ARGN})
  if(NOT QM_TESTS OR NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/test)
    return()
  endif()
  file(GLOB loose CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test/*.cpp)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/test/*)
  set(groups)
  foreach(child ${children})
    if(IS_DIRECTORY ${child})
      list(APPEND groups ${child})
    endif()
  endforeach()
  if(loose)
    _qm_test_executable(${QT_LIBRARY}Tests "${loose}" "${QT_LIBRARY};${QT_DEPS}")
  endif()
  foreach(group ${groups})
    get_filename_component(area ${group} NAME)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${group}/*.cpp)
    if(sources)
      _qm_test_executable(${QT_LIBRARY}_${area}_tests "${sources}" "${QT_LIBRARY};${QT_DEPS}")
    endif()
  endforeach()
endfunction()

function(_qm_test_executable name sources deps)
  add_executable(${name} ${sources})
  qm_program_defaults(${name})
  target_compile_options(${name} PRIVATE ${QM_WARNINGS})
  # A main that takes down after each test what it left, so that a program also passes run whole.
  if("clientTestSupport" IN_LIST deps)
    set(main clientTestMain)
  else()
    set(main testMain)
  endif()
  target_link_libraries(${name} PRIVATE ${deps} testSupport GTest::gtest GTest::gmock ${main})
  # Each test runs in a process of its own: the engine's services are process-wide.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 120 ${QM_TEST_ENVIRONMENT_PROPERTIES})
endfunction()

# qm_benchmarks(LIBRARY <name> [DEPS <targets...>])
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
    # A short run in every test pass keeps the benchmarks working; figures come from Release builds.
    add_test(NAME ${name}.smoke COMMAND ${name} --benchmark_min_time=0.001)
    set_tests_properties(${name}.smoke PROPERTIES TIMEOUT 600 ${QM_TEST_ENVIRONMENT_PROPERTIES})
  endif()
endfunction()

# qm_fuzzers(LIBRARY <name> [DEPS <targets...>])
# Each fuzz/<target>.cpp is built twice: with libFuzzer when QM_FUZZERS is on (clang), and
# always as a replay program that runs every file of fuzz/<target>_corpus/ once.
function(qm_fuzzers)
  cmake_parse_arguments(QF "" "LIBRARY" "DEPS" ${ARGN})
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*.cpp)
  foreach(source ${sources})
    get_filename_component(target ${source} NAME_WE)
    if(QM_FUZZERS)
      add_executable(${target}_fuzzer ${source})
      qm_program_defaults(${target}_fuzzer)
      target_compile_options(${target}_fuzzer PRIVATE -fsanitize=fuzzer)
      target_link_options(${target}_fuzzer PRIVATE -fsanitize=fuzzer)
      target_link_libraries(${target}_fuzzer PRIVATE ${QF_LIBRARY} ${QF_DEPS} testSupport)
    endif()
    if(QM_TESTS)
      add_executable(${target}_replay ${source})
      qm_program_defaults(${target}_replay)
      target_link_libraries(${target}_replay PRIVATE ${QF_LIBRARY} ${QF_DEPS} testSupport fuzzReplayMain)
      add_test(NAME ${target}.corpus
        COMMAND ${target}_replay ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${target}_corpus)
      set_tests_properties(${target}.corpus PROPERTIES TIMEOUT 600 ${QM_TEST_ENVIRONMENT_PROPERTIES})
    endif()
  endforeach()
endfunction()
