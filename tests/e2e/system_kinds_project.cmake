# For the script cases on the system folder's digest list that work in the project of
# system_kinds/make.scr: a system folder of the case's own (system_copy_case.cmake), the
# project made on it as shipped (its run the first of the transcript; its result file
# and attribute store kept as saved.gr and saved.xml), a run that reads the bills, and
# a note of whether the project still holds those files. Expects CADHOST,
# TEST_MODULE_DIR, SYSDIR, EXPECTED_DIR, WORK_DIR.

include(${CMAKE_CURRENT_LIST_DIR}/system_copy_case.cmake)

# The report program writes its bills as text into bills/ of the case's folder.
set(ENV{PV_SHEETVIEWER_OUT} bills)

# Runs cadhost on the script (a path below this folder) and appends the run, then the
# weight rows of the quantity summary the run's report program wrote, if any.
function(pv_e2e_bills_run title script)
  file(REMOVE_RECURSE ${WORK_DIR}/bills)
  pv_e2e_host_run("${title}" ${system} ${CMAKE_CURRENT_LIST_DIR}/${script})
  set(summary ${WORK_DIR}/bills/工程量汇总表.txt)
  if(EXISTS ${summary})
    file(STRINGS ${summary} rows ENCODING UTF-8 REGEX "重量")
    list(JOIN rows "\n" weights)
    # A component made in the manager is named by the GUID it was given at random.
    string(REGEX REPLACE "{[0-9a-f]+-[0-9a-f-]+}" "{GUID}" weights "${weights}")
    string(APPEND transcript "--- weights billed ---\n${weights}\n")
  endif()
  set(transcript "${transcript}" PARENT_SCOPE)
endfunction()

pv_e2e_bills_run("the project made as shipped" system_kinds/make.scr)
file(COPY_FILE ${WORK_DIR}/kinds/result.gr ${WORK_DIR}/saved.gr)
file(COPY_FILE ${WORK_DIR}/kinds/PvAttribStore.xml ${WORK_DIR}/saved.xml)

# Appends whether a file of the case's folder holds the same bytes as another.
function(pv_e2e_note_same_file file other)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/${file} ${WORK_DIR}/${other}
    RESULT_VARIABLE different OUTPUT_QUIET ERROR_QUIET)
  if(different)
    string(APPEND transcript "--- ${file} is no longer ${other} ---\n")
  else()
    string(APPEND transcript "--- ${file} is still ${other} ---\n")
  endif()
  set(transcript "${transcript}" PARENT_SCOPE)
endfunction()

# Appends whether the project's result file and attribute store are still as saved.
function(pv_e2e_note_kinds_kept)
  pv_e2e_note_same_file(kinds/result.gr saved.gr)
  pv_e2e_note_same_file(kinds/PvAttribStore.xml saved.xml)
  set(transcript "${transcript}" PARENT_SCOPE)
endfunction()
