# Registers a test program's tests with CTest one suite to a test ("<prefix>.<suite>"): the
# program runs once for each suite, all of the suite's cases in that process, instead of
# once for each case. Run by pv_gtest after each link of the program:
#
#   cmake -DPROGRAM=<file> -DSETTINGS=<file> -P cmake/PvGtestSuites.cmake
#
# SETTINGS sets LAUNCHER (the command list the program runs under), PREFIX (the tests'
# prefix), WORKING_DIR (the folder the program runs in), CTEST_FILE (the file written) and
# ALONE (suites registered a case to a test, "<prefix>.<suite>.<case>").
#
# A program's start (loading its libraries, the sandbox) cost more than most of its cases:
# one start a suite keeps the suite's cases together as GoogleTest runs them, while CTest
# still spreads the suites over the jobs. A suite whose cases count what the process did
# since it started (the kernel's booleans, say) needs each case in a fresh process: the
# program names it ALONE. A suite or case disabled by its name is left out, as GoogleTest
# leaves it.
cmake_policy(SET CMP0057 NEW)
include(${SETTINGS})
foreach(variable PROGRAM LAUNCHER PREFIX WORKING_DIR CTEST_FILE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "PvGtestSuites: ${variable} is not set (-DPROGRAM, or the settings file)")
  endif()
endforeach()

execute_process(
  COMMAND ${LAUNCHER} ${PROGRAM} --gtest_list_tests
  WORKING_DIRECTORY ${WORKING_DIR}
  TIMEOUT 60
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${CTEST_FILE})
  message(FATAL_ERROR "PvGtestSuites: ${PROGRAM} --gtest_list_tests failed (${status}):\n${listing}${errors}")
endif()

# The listing names each suite on a line of its own ("Suite." or "Instance/Suite/0.", a
# comment may follow) and each of its cases below it, indented ("  Case" or "  Case/0").
# A suite of ALONE runs a process for each of its cases.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(runs "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    if(suite MATCHES "(^|/)DISABLED_")
      set(suite "")
    elseif(NOT suite IN_LIST ALONE)
      list(APPEND runs "${suite}")
    endif()
  elseif(suite IN_LIST ALONE AND line MATCHES "^  ([^ ]+)")
    set(case "${CMAKE_MATCH_1}")
    if(NOT case MATCHES "^DISABLED_")
      list(APPEND runs "${suite}.${case}")
    endif()
  endif()
endforeach()

function(pv_cmake_argument text out)
  set(${out} "[==[${text}]==]" PARENT_SCOPE)
endfunction()

set(command "")
foreach(word IN LISTS LAUNCHER PROGRAM)
  pv_cmake_argument("${word}" word)
  string(APPEND command " ${word}")
endforeach()
pv_cmake_argument("${WORKING_DIR}" folder)
set(script "")
foreach(run IN LISTS runs)
  pv_cmake_argument("${PREFIX}.${run}" name)
  if(run MATCHES "\\.")
    pv_cmake_argument("--gtest_filter=${run}" filter)
  else()
    pv_cmake_argument("--gtest_filter=${run}.*" filter)
  endif()
  string(APPEND script "add_test(${name}${command} ${filter})\n")
  string(APPEND script "set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${folder})\n")
endforeach()
file(WRITE ${CTEST_FILE} "${script}")
