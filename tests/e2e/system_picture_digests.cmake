# The dialogs' pictures guarded by the system folder's digest list: the axis-segment
# brace dialog shows its style-1 picture with the places of a1, a2, d1, d2 and d3 as
# shipped; with one byte of that picture changed (its value d1 renamed d5, so a d1 typed
# there would set nothing) the dialog names the picture, its digest and the ways out,
# and shows no picture. The transcripts of the runs are compared with
# expected/system_picture_digests.txt.
#
# Expects CADHOST, TEST_MODULE_DIR, SYSDIR, EXPECTED_DIR, WORK_DIR.

include(${CMAKE_CURRENT_LIST_DIR}/system_copy_case.cmake)

pv_e2e_host_run("the brace dialog as shipped" ${system} ${CMAKE_CURRENT_LIST_DIR}/picture_digests/brace.scr)

file(REMOVE_RECURSE ${WORK_DIR}/p)
pv_e2e_replace_first(${system}/sect/brace/zdzc/支撑01.GJD "VALUE d1 " "VALUE d5 ")
pv_e2e_host_run("one byte of 支撑01.GJD: its value d1 renamed d5" ${system}
  ${CMAKE_CURRENT_LIST_DIR}/picture_digests/brace_refused.scr)

pv_e2e_check_transcript(system_picture_digests)
