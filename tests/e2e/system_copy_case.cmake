# For the script cases that run cadhost on a copy of the system folder of their own: the
# case's folder made afresh, the system folder copied into its system/ (the variable
# `system`), an empty transcript, and the helpers that change files and gather runs.
# Expects SYSDIR and WORK_DIR.

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/tmp)
include(${CMAKE_CURRENT_LIST_DIR}/compare.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/file_edits.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/transcript_runs.cmake)

set(system ${WORK_DIR}/system)
file(COPY ${SYSDIR}/ DESTINATION ${system})
set(transcript "")
