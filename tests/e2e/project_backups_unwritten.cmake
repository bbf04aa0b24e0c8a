# The calculated frame (two GZ-1 columns and a GL-1 beam) whose back-ups are held by
# folders the user made: the project file's opening back-up and the drawing's closing
# one. PRJOPEN names the back-up it cannot write with the system's reason, and so do
# PRJSAVE followed by QUIT with the project open, and PRJCLOSE; every other back-up is
# written and the folders keep what they held. Each run's transcript and the project's
# files after it are compared with expected/project_backups_unwritten.txt.
#
# Expects CADHOST, TEST_MODULE_DIR, SYSDIR, EXPECTED_DIR, WORK_DIR.

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/tmp)
include(${CMAKE_CURRENT_LIST_DIR}/compare.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/transcript_runs.cmake)
set(steps ${CMAKE_CURRENT_LIST_DIR}/project_files)
set(transcript "")

pv_e2e_host_run("the frame made and calculated" ${SYSDIR} ${CMAKE_CURRENT_LIST_DIR}/prepare/calculated_members.scr)
foreach(name frame_back_op.pvsbak main_back_cl.dwgbak)
  file(REMOVE ${WORK_DIR}/frame/${name})
  file(MAKE_DIRECTORY ${WORK_DIR}/frame/${name})
  file(WRITE ${WORK_DIR}/frame/${name}/notes.txt "the user's own notes\n")
endforeach()
pv_e2e_note_folder(frame)

pv_e2e_host_run("PRJOPEN, PRJSAVE and QUIT with the project open" ${SYSDIR} ${steps}/open_save_quit.scr)
pv_e2e_host_run("PRJOPEN and PRJCLOSE" ${SYSDIR} ${steps}/open_close.scr)
pv_e2e_note_folder(frame)
pv_e2e_note_folder(frame/frame_back_op.pvsbak)
pv_e2e_note_folder(frame/main_back_cl.dwgbak)

pv_e2e_check_transcript(project_backups_unwritten)
