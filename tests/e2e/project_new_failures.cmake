# PRJNEW over a system folder that lacks a file the new project starts with, each in
# turn (a copy of the system folder without it): the file is named, and the folder of
# the new project is left as it was found, so that the same PRJNEW works once the file
# is back. Then a creation killed between two of its steps (a disk that takes no file as
# large as the section catalogue, the signal of a write past it not ignored): the
# project does not open, and its creation again takes back what the first wrote and
# makes the project whole. Scripts are in project_new/; the transcripts and the files of
# the project folders after each run are compared with expected/project_new_failures.txt.
#
# Expects CADHOST, TEST_MODULE_DIR, SYSDIR, PVSYSDATA, EXPECTED_DIR, WORK_DIR.

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/tmp ${WORK_DIR}/n ${WORK_DIR}/m)
include(${CMAKE_CURRENT_LIST_DIR}/compare.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/transcript_runs.cmake)
set(steps ${CMAKE_CURRENT_LIST_DIR}/project_new)
file(WRITE ${WORK_DIR}/n/notes.txt "the user's own notes\n")
set(transcript "")

foreach(missing SectionFile.sf PvAttribStore.xml equipment.Zpf rule/SysDefRule.xml)
  string(MAKE_C_IDENTIFIER ${missing} system)
  execute_process(COMMAND cp -rs ${SYSDIR} ${WORK_DIR}/${system} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${WORK_DIR}/${system}/${missing})
  pv_e2e_host_run("PRJNEW without the system file ${missing}" ${WORK_DIR}/${system} ${steps}/create.scr)
  string(REPLACE "${WORK_DIR}/${system}" "<system without ${missing}>" transcript "${transcript}")
  pv_e2e_note_folder(n)
endforeach()
# A catalogue of no bytes in a system folder whose digest list was written again over it
# (an administrator's change): read and copied, it refuses the new project's open, which
# has written its back-ups and version.ini by then; it is named as the system file, and
# they all go.
execute_process(COMMAND cp -rs ${SYSDIR} ${WORK_DIR}/unchecked COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${WORK_DIR}/unchecked/PvSysFiles.sha256 ${WORK_DIR}/unchecked/SectionFile.sf)
file(WRITE ${WORK_DIR}/unchecked/SectionFile.sf "")
execute_process(COMMAND ${PVSYSDATA} digests ${WORK_DIR}/unchecked COMMAND_ERROR_IS_FATAL ANY)
pv_e2e_host_run("PRJNEW with a system catalogue of no bytes, accepted by the list" ${WORK_DIR}/unchecked
  ${steps}/create.scr)
string(REPLACE "${WORK_DIR}/unchecked" "<unchecked system>" transcript "${transcript}")
pv_e2e_note_folder(n)
# A disk that takes no file as large as the project file, then none as large as the
# catalogue: the file that could not be written is named with the system's reason, and
# the folder is left as it was.
file(SIZE ${SYSDIR}/SectionFile.sf catalogue)
math(EXPR below_catalogue "${catalogue} - 1")
foreach(case "project file;999" "section catalogue;${below_catalogue}")
  list(GET case 0 what)
  list(GET case 1 limit)
  pv_e2e_host_run_file_limit("PRJNEW on a disk that takes no file as large as the ${what}" ${SYSDIR}
    ${steps}/create.scr ${limit} FULL)
  string(REPLACE "${SYSDIR}" "<sysdir>" transcript "${transcript}")
  pv_e2e_note_folder(n)
endforeach()

pv_e2e_host_run("the same PRJNEW on the whole system folder" ${SYSDIR} ${steps}/create.scr)
string(REPLACE "${SYSDIR}" "<sysdir>" transcript "${transcript}")
pv_e2e_note_folder(n)

file(SIZE ${SYSDIR}/PvAttribStore.xml store)
if(NOT store LESS catalogue)
  message(FATAL_ERROR "the attribute store, copied first, is no smaller than the catalogue")
endif()
pv_e2e_host_run_file_limit("PRJNEW killed while it copies the section catalogue" ${SYSDIR} ${steps}/create_cut.scr
  ${below_catalogue})
pv_e2e_note_folder(m)
pv_e2e_host_run("the project opened, then made again" ${SYSDIR} ${steps}/after_cut.scr)
string(REPLACE "${SYSDIR}" "<sysdir>" transcript "${transcript}")
pv_e2e_note_folder(m)

pv_e2e_check_transcript(project_new_failures)
