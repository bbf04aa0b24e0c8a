# Quantities that do not depend on the order of the runs. The frame of STEP_DIR/base.scr
# (calculated; that of recalc/ with rows and a component entered by hand) is copied
# once per sequence of STEP_DIR/sequences.cmake; each sequence runs the host once per
# group of steps (a "|" between groups closes the project and starts the host again),
# then once more with a full calculation. After every host run the component manager's
# five bills of floor "1" (or of what STEP_DIR/bills.scr shows) and the report program's
# bills of the project must be those of expected/<CASE>/, which are the base frame's
# own: the drawing never changes, so no calculation may change a figure or a text, move
# a part to another member, drop a node or lose a row the user entered.
#
# Expects CADHOST, VIEWER, TEST_MODULE_DIR, SYSDIR, STEP_DIR, EXPECTED_DIR, WORK_DIR, CASE.

# Sets sequences: each one's host runs separated by "|", the steps of one run by ",".
include(${STEP_DIR}/sequences.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/compare.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/edit_hosts.cmake)
set(failed FALSE)

# The bills of the project in folder after a host run, compared with the expected
# ones; label names the state in a failure.
function(check_bills folder transcript label)
  manager_bills("${transcript}" ${folder}/manager_bills.txt shown)
  if(NOT shown)
    message("${label}: the component manager showed no bills:\n${transcript}")
    set(failed TRUE PARENT_SCOPE)
    return()
  endif()
  execute_process(COMMAND env PV_REGISTRY_DIR=${folder}/registry HOME=${folder} PV_SHEETVIEWER_OUT= ${VIEWER} frame/frame.pvs
    WORKING_DIRECTORY ${folder} OUTPUT_VARIABLE report ERROR_VARIABLE err RESULT_VARIABLE status)
  # A component entered by hand is named by the GUID it was given.
  string(REGEX REPLACE "{[0-9a-f-]+}" "{GUID}" report "${report}")
  file(WRITE ${folder}/report_bills.txt "${report}${err}--- exit status ${status} ---\n")
  set(failed FALSE)
  compare(${folder}/manager_bills.txt ${EXPECTED_DIR}/${CASE}/manager_bills.txt)
  compare(${folder}/report_bills.txt ${EXPECTED_DIR}/${CASE}/report_bills.txt)
  if(failed)
    message("  after ${label}")
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()

# The script of one host run: the project opened, the steps, the bills, closed.
function(write_run_script path steps)
  set(text "PRJOPEN\nframe/frame.pvs\n")
  foreach(step IN LISTS steps)
    file(READ ${STEP_DIR}/${step}.scr lines)
    string(APPEND text "${lines}")
  endforeach()
  # The bills of floor "1", unless the steps' folder shows others.
  set(bills ${STEP_DIR}/bills.scr)
  if(NOT EXISTS ${bills})
    set(bills ${CMAKE_CURRENT_LIST_DIR}/recalc/bills.scr)
  endif()
  file(READ ${bills} lines)
  string(APPEND text "${lines}PRJCLOSE\nQUIT\n")
  file(WRITE ${path} "${text}")
endfunction()

set(base ${WORK_DIR}/base)
file(MAKE_DIRECTORY ${base})
file(COPY ${STEP_DIR}/base.scr DESTINATION ${base})
run_host(${base} base.scr)
write_run_script(${base}/look.scr "")
run_host(${base} look.scr)
check_bills(${base} "${transcript}" "the base frame")
# PV_E2E_UPDATE writes the base frame's bills only: every later state is compared.
unset(ENV{PV_E2E_UPDATE})

set(number 0)
foreach(sequence IN LISTS sequences)
  math(EXPR number "${number} + 1")
  set(folder ${WORK_DIR}/sequence${number})
  file(MAKE_DIRECTORY ${folder})
  file(COPY ${base}/frame DESTINATION ${folder})
  string(REPLACE "|" ";" runs "${sequence}")
  list(APPEND runs "full")
  set(done "")
  set(run_number 0)
  foreach(run IN LISTS runs)
    math(EXPR run_number "${run_number} + 1")
    string(REPLACE "," ";" steps "${run}")
    write_run_script(${folder}/run${run_number}.scr "${steps}")
    run_host(${folder} ${folder}/run${run_number}.scr)
    list(APPEND done "${run}")
    string(REPLACE ";" " | " shown "${done}")
    check_bills(${folder} "${transcript}" "\"${shown}\" (sequence ${number})")
  endforeach()
endforeach()

if(failed)
  message(FATAL_ERROR "e2e case ${CASE} failed")
endif()
