# Run after the test program links (cmake/test_groups.cmake): lists its tests and writes one
# add_test per suite, or per part of at most group_size tests of a longer suite.
#   program      the test program
#   prefix       put before every ctest name
#   filter       the gtest filter the listing and every group run under
#   environment  a list of var=value set for every group
#   group_size   at most this many tests in one process
#   working_dir  where the groups run
#   reports      the folder of the groups' xml reports
#   out          the file of add_test calls written
execute_process(COMMAND "${program}" --gtest_list_tests "--gtest_filter=${filter}"
                WORKING_DIRECTORY "${working_dir}"
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result
                TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${program} --gtest_list_tests failed (${result}):\n${errors}\n${listing}")
endif()

# The listing: "Suite." lines, each followed by its tests indented by two spaces; a parameterised
# suite or test carries a "  # GetParam() = ..." or "  # TypeParam = ..." note after its name.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "  #.*" "" line "${line}")
  if(line MATCHES "^  ([^ ]+)$")
    if(suite STREQUAL "")
      continue()
    endif()
    list(APPEND "tests_${suite_id}" "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^([^ ]+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    string(MAKE_C_IDENTIFIER "${suite}" suite_id)
    list(APPEND suites "${suite}")
    set("tests_${suite_id}" "")
  endif()
endforeach()

file(REMOVE_RECURSE "${reports}")
set(script "")
string(APPEND script "# Written by cmake/test_groups_list.cmake from the listing of ${program}.\n")
foreach(suite IN LISTS suites)
  string(MAKE_C_IDENTIFIER "${suite}" suite_id)
  set(tests ${tests_${suite_id}})
  list(LENGTH tests count)
  if(count EQUAL 0)
    continue()
  endif()
  math(EXPR parts "(${count} + ${group_size} - 1) / ${group_size}")
  set(part 0)
  while(part LESS parts)
    math(EXPR part_shown "${part} + 1")
    if(parts EQUAL 1)
      set(name "${prefix}${suite}")
    else()
      set(name "${prefix}${suite} (${part_shown}/${parts})")
    endif()
    if(parts EQUAL 1 AND filter STREQUAL "*")
      set(group_filter "${suite}.*")
    else()
      # The tests by name: a part, or a suite the outer filter may have cut.
      math(EXPR first "${part} * ${group_size}")
      list(SUBLIST tests ${first} ${group_size} chunk)
      list(TRANSFORM chunk PREPEND "${suite}.")
      list(JOIN chunk ":" group_filter)
    endif()
    # Until ctest has timed a run, it starts the groups of most tests first, so that the long
    # ones do not come last on one core.
    math(EXPR cost "${count} - ${part} * ${group_size}")
    if(cost GREATER group_size)
      set(cost ${group_size})
    endif()
    string(MAKE_C_IDENTIFIER "${name}" report)
    string(APPEND script
      "add_test([==[${name}]==] [==[${program}]==] [==[--gtest_filter=${group_filter}]==]"
      " [==[--gtest_output=xml:${reports}/${report}.xml]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${working_dir}]==] COST ${cost})\n")
    if(environment)
      string(APPEND script
        "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT [==[${environment}]==])\n")
    endif()
    math(EXPR part "${part} + 1")
  endwhile()
endforeach()
file(WRITE "${out}" "${script}")
