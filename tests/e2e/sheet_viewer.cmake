# The report program run by hand on the calculated frame of the quantity_report case:
# its help, the bills of the project, a project without results, an unknown option and
# an output folder that cannot be made, and a run that waits. Each run's
# output, error output and exit status are compared with expected/sheet_viewer.txt.
set(transcript "")
# The settings of the case that calculated the frame, never the user's.
set(sandbox PV_REGISTRY_DIR=${WORK_DIR}/registry HOME=${WORK_DIR})
function(run_viewer)
  execute_process(COMMAND env ${sandbox} PV_SHEETVIEWER_OUT= ${VIEWER} ${ARGN}
    WORKING_DIRECTORY ${WORK_DIR} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  string(JOIN " " arguments ${ARGN})
  set(transcript "${transcript}$ SheetViewer ${arguments}\n${out}")
  if(NOT err STREQUAL "")
    string(APPEND transcript "--- standard error ---\n${err}")
  endif()
  string(APPEND transcript "--- exit status ${status} ---\n")
  set(transcript "${transcript}" PARENT_SCOPE)
endfunction()

run_viewer(--help)
run_viewer(frame/frame.pvs)
file(MAKE_DIRECTORY ${WORK_DIR}/empty)
run_viewer(empty/empty.pvs)
run_viewer(--pages frame/frame.pvs)
# The tables cannot go where a file stands: said, and nothing written.
run_viewer(--out frame/frame.pvs frame/frame.pvs)
run_viewer(--xlsx frame/frame.pvs frame/frame.pvs)
# With --wait the program writes its tables and keeps running, as a viewer window stays
# open, until it is ended: still there once its last table is written, then ended.
execute_process(COMMAND env ${sandbox} sh -c [[
  env PV_SHEETVIEWER_OUT= "$0" --wait --out waiting frame/frame.pvs & viewer=$!
  tries=0
  until [ -e waiting/构件材料明细目录.txt ] || [ $tries -ge 6000 ]; do sleep 0.01; tries=$((tries + 1)); done
  if kill -0 $viewer 2>/dev/null; then echo "running after its tables were written"; kill $viewer; fi
  wait $viewer; echo "ended by signal $(($? - 128))"
  ls waiting | LC_ALL=C sort]] ${VIEWER}
  WORKING_DIRECTORY ${WORK_DIR} OUTPUT_VARIABLE out ERROR_QUIET)
string(APPEND transcript "$ SheetViewer --wait --out waiting frame/frame.pvs\n${out}")
string(REPLACE "${WORK_DIR}" "<work>" transcript "${transcript}")

set(actual ${WORK_DIR}/sheet_viewer.txt)
file(WRITE ${actual} "${transcript}")
include(${CMAKE_CURRENT_LIST_DIR}/compare.cmake)
set(failed FALSE)
compare(${actual} ${EXPECTED_DIR}/sheet_viewer.txt)
if(failed)
  message(FATAL_ERROR "e2e case sheet_viewer failed")
endif()
