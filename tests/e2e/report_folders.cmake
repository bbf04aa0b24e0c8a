# "dy" with the system folder and the project in folders whose names hold a quote,
# blanks, "%" and "$(...)": the report program of that system folder starts on that
# project and writes its bills where PV_SHEETVIEWER_OUT says (report_bills), the very
# bills of the frame of quantity_report; the names start nothing else and make no
# file or folder of their own. The transcript of the report run, and the names of
# the files in the case's folder afterwards, are compared with
# expected/report_folders.txt.
#
# Expects CADHOST, TEST_MODULE_DIR, SYSDIR, SCRIPT_DIR, EXPECTED_DIR, WORK_DIR.

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/tmp)
include(${CMAKE_CURRENT_LIST_DIR}/compare.cmake)
set(failed FALSE)

# A name that splits into arguments (and names an output folder of its own) when it
# is pasted into a command line, and runs commands when a shell reads it.
set(odd [[ "x" --out "stolen" 100% $(touch pwned) %PATH%]])
set(system "${WORK_DIR}/system${odd}")
set(project "project${odd}")
file(COPY ${SYSDIR}/ DESTINATION "${system}")

# cadhost in the case's folder on a script, with a registry and home of that folder.
function(run_host script)
  execute_process(
    COMMAND env PV_REGISTRY_DIR=${WORK_DIR}/registry HOME=${WORK_DIR} TMPDIR=${WORK_DIR}/tmp PV_SYSDIR=
      PV_CALC_CLOCK=0 PV_MODULE_PATH=${TEST_MODULE_DIR} PV_SHEETVIEWER_OUT=report_bills ${CADHOST}
      --sysdir "${system}" --progress lines "${script}"
    WORKING_DIRECTORY ${WORK_DIR} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cadhost ${script} failed (${status}):\n${out}${err}")
  endif()
  set(transcript "${out}" PARENT_SCOPE)
  if(NOT err STREQUAL "")
    set(transcript "${out}--- standard error ---\n${err}" PARENT_SCOPE)
  endif()
endfunction()

# The frame of quantity_run, calculated, moved into the odd folder.
run_host(${SCRIPT_DIR}/quantity_run.scr)
file(RENAME ${WORK_DIR}/frame "${WORK_DIR}/${project}")
file(WRITE ${WORK_DIR}/report.scr "PRJOPEN\n${project}/frame.pvs\ndy\nQUIT\n")
run_host(report.scr)

string(REPLACE "${WORK_DIR}" "<work>" transcript "${transcript}")
file(GLOB names RELATIVE ${WORK_DIR} ${WORK_DIR}/*)
list(SORT names)
list(JOIN names "\n" lines)
string(APPEND transcript "--- files in <work> ---\n${lines}\n")
file(WRITE ${WORK_DIR}/transcript.txt "${transcript}")
compare(${WORK_DIR}/transcript.txt ${EXPECTED_DIR}/report_folders.txt)
foreach(bill 工程量汇总表 钢材分类汇总表 构件材料明细表 螺栓螺母统计表 工程量汇总目录 构件材料明细目录)
  if(NOT EXISTS ${WORK_DIR}/report_bills/${bill}.txt)
    message("the report program wrote no ${bill}.txt")
    set(failed TRUE)
  elseif(NOT DEFINED ENV{PV_E2E_UPDATE})
    compare(${WORK_DIR}/report_bills/${bill}.txt ${EXPECTED_DIR}/report_bills/${bill}.txt)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "e2e case report_folders failed")
endif()
