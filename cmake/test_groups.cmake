# The suites run as ctest tests one suite to a process, not one test to a process. A test process
# of the sanitizer build costs about half a second to start and to end (the address sanitizer
# registers every global at start and the leak check walks the data section at exit) however
# little its test does; a suite's tests share that cost. A suite of more than
# VESTRANO_TEST_GROUP_SIZE tests is run in parts of at most that many, so that no process holds
# a long run of slow tests while the other cores wait.
#
# After every link the test program lists its tests (--gtest_list_tests) and
# cmake/test_groups_list.cmake writes one add_test per suite or part, as the test program's
# own discovery would per test. Each process writes its report (--gtest_output=xml) into a folder
# of <build>/test-reports/ (the program's name, or the prefix), where scripts/test.sh reads the
# names of the tests a run skipped.
set(VESTRANO_TEST_GROUP_SIZE 10)

# vestrano_add_test_groups(<target> [PREFIX <text>] [FILTER <gtest filter>] [ENVIRONMENT <var=value>...])
function(vestrano_add_test_groups target)
  cmake_parse_arguments(arg "" "PREFIX;FILTER" "ENVIRONMENT" ${ARGN})
  if(NOT arg_FILTER)
    set(arg_FILTER "*")
  endif()
  string(MAKE_C_IDENTIFIER "${target}_${arg_PREFIX}" stem)
  set(groups_file "${CMAKE_CURRENT_BINARY_DIR}/${stem}_groups.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${stem}_include.cmake")
  # The reports of a prefixed registration go to a folder of that prefix's name.
  set(reports "${CMAKE_BINARY_DIR}/test-reports/${target}")
  if(arg_PREFIX)
    string(MAKE_C_IDENTIFIER "${arg_PREFIX}" folder)
    string(REGEX REPLACE "_+$" "" folder "${folder}")
    set(reports "${CMAKE_BINARY_DIR}/test-reports/${folder}")
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    BYPRODUCTS "${groups_file}"
    COMMAND "${CMAKE_COMMAND}"
            -D "program=$<TARGET_FILE:${target}>"
            -D "prefix=${arg_PREFIX}"
            -D "filter=${arg_FILTER}"
            -D "environment=${arg_ENVIRONMENT}"
            -D "group_size=${VESTRANO_TEST_GROUP_SIZE}"
            -D "working_dir=${CMAKE_CURRENT_BINARY_DIR}"
            -D "reports=${reports}"
            -D "out=${groups_file}"
            -P "${PROJECT_SOURCE_DIR}/cmake/test_groups_list.cmake"
    VERBATIM)
  file(WRITE "${include_file}"
    "if(EXISTS \"${groups_file}\")\n"
    "  include(\"${groups_file}\")\n"
    "else()\n"
    "  add_test(\"${arg_PREFIX}${target}_NOT_BUILT\" \"${target}_NOT_BUILT\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
