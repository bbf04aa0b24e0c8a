# Host and report runs on a project of a small frame in its own folder, for the tests of
# sequences of edits and calculations (recalc_sequences.cmake, edit_sequences.cmake,
# edit_run_property.cmake): each folder has its own registry and home, the project is
# frame/frame.pvs in it.
#
# Expects CADHOST, VIEWER, TEST_MODULE_DIR, SYSDIR.

# cadhost in folder on the script, with a registry and home of that folder; its output
# goes to <script>.out and into transcript.
function(run_host folder script)
  file(MAKE_DIRECTORY ${folder}/tmp)
  execute_process(
    COMMAND env PV_REGISTRY_DIR=${folder}/registry HOME=${folder} TMPDIR=${folder}/tmp PV_SYSDIR=
      PV_CALC_CLOCK=0 PV_MODULE_PATH=${TEST_MODULE_DIR} ${CADHOST} --sysdir ${SYSDIR} --progress lines ${script}
    WORKING_DIRECTORY ${folder} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  file(WRITE ${script}.out "${out}${err}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cadhost ${script} failed (${status}):\n${out}${err}")
  endif()
  set(transcript "${out}" PARENT_SCOPE)
endfunction()

# The report program's bills of the project of folder, without handles, into out.
function(read_bills folder out)
  execute_process(COMMAND env PV_REGISTRY_DIR=${folder}/registry HOME=${folder} PV_SHEETVIEWER_OUT=
    ${VIEWER} --without-handles frame/frame.pvs
    WORKING_DIRECTORY ${folder} OUTPUT_VARIABLE report ERROR_VARIABLE err RESULT_VARIABLE status)
  file(WRITE ${folder}/bills.txt "${report}${err}--- exit status ${status} ---\n")
  set(${out} ${folder}/bills.txt PARENT_SCOPE)
endfunction()

# The component manager's bills the transcript shows (from its first "@frame menu " to
# its last "@frame close") into file; shown is set to whether it shows them.
function(manager_bills transcript file shown)
  string(FIND "${transcript}" "@frame menu " start)
  string(FIND "${transcript}" "@frame close" end REVERSE)
  if(start LESS 0 OR end LESS start)
    file(WRITE ${file} "the component manager showed no bills:\n${transcript}")
    set(${shown} FALSE PARENT_SCOPE)
    return()
  endif()
  math(EXPR length "${end} - ${start}")
  string(SUBSTRING "${transcript}" ${start} ${length} bills)
  file(WRITE ${file} "${bills}")
  set(${shown} TRUE PARENT_SCOPE)
endfunction()
