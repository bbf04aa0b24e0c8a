# Messages about a project's files name the file and why it could not be used, or that
# no project is open. The calculated frame (two GZ-1 columns and a GL-1 beam):
# - its result file held by a folder: PRJOPEN names it with the system's reason, and so
#   do "gcl", the report ("dy") and the node rules ("jdgz"); nothing is calculated, the
#   folder keeps what it held, and PRJSAVE and PRJCLOSE pass (no tree was read from it);
# - its drawing held by a folder: PRJOPEN stands a new drawing in for it, naming the
#   reason, and "gcl" refuses naming the drawing and the reason, not as a missing file;
# - no project open after a PRJOPEN refused: "gcl", "dy" and "jdgz" say that no project
#   is open, not a rule file or a result file of no name.
# Each run's transcript is compared with expected/project_messages_name_files.txt.
#
# Expects CADHOST, TEST_MODULE_DIR, SYSDIR, EXPECTED_DIR, WORK_DIR.

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/tmp ${WORK_DIR}/keep)
include(${CMAKE_CURRENT_LIST_DIR}/compare.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/transcript_runs.cmake)
set(steps ${CMAKE_CURRENT_LIST_DIR}/project_files)
set(transcript "")

pv_e2e_host_run("the frame made and calculated" ${SYSDIR} ${CMAKE_CURRENT_LIST_DIR}/prepare/calculated_members.scr)

# A folder the user made in place of a file, holding a file of the user's.
function(pv_e2e_folder_in_place name)
  file(RENAME ${WORK_DIR}/frame/${name} ${WORK_DIR}/keep/${name})
  file(MAKE_DIRECTORY ${WORK_DIR}/frame/${name})
  file(WRITE ${WORK_DIR}/frame/${name}/notes.txt "the user's own notes\n")
endfunction()
function(pv_e2e_file_back name)
  file(REMOVE_RECURSE ${WORK_DIR}/frame/${name})
  file(RENAME ${WORK_DIR}/keep/${name} ${WORK_DIR}/frame/${name})
endfunction()

pv_e2e_folder_in_place(result.gr)
pv_e2e_host_run("the result file a folder" ${SYSDIR} ${steps}/result_folder.scr)
pv_e2e_note_folder(frame/result.gr)
pv_e2e_file_back(result.gr)

pv_e2e_folder_in_place(main.dwg)
pv_e2e_host_run("the drawing a folder" ${SYSDIR} ${steps}/drawing_folder.scr)
pv_e2e_note_folder(frame/main.dwg)
pv_e2e_file_back(main.dwg)

file(MAKE_DIRECTORY ${WORK_DIR}/other)
file(WRITE ${WORK_DIR}/other/other.pvs "no project file\n")
pv_e2e_host_run("no project open after a PRJOPEN refused" ${SYSDIR} ${steps}/no_project.scr)

pv_e2e_check_transcript(project_messages_name_files)
