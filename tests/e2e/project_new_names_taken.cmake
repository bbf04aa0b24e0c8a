# PRJNEW into a folder where a name the new project writes is held by a folder or by a
# link (to a folder, to a file, to nothing): its drawing, a back-up of it, the project
# file itself and each of its two back-ups, the creation's record and the project's lock. Each is refused by name
# before anything is written: the folder keeps only what it held, and what each link
# leads to keeps its bytes. With the names free again, the same PRJNEW makes the project and opens its
# drawing. Scripts are in project_new/; the transcripts and the folder's files after each
# run are compared with expected/project_new_names_taken.txt.
#
# Expects CADHOST, TEST_MODULE_DIR, SYSDIR, EXPECTED_DIR, WORK_DIR.

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/tmp ${WORK_DIR}/n ${WORK_DIR}/elsewhere/folder)
include(${CMAKE_CURRENT_LIST_DIR}/compare.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/transcript_runs.cmake)
set(steps ${CMAKE_CURRENT_LIST_DIR}/project_new)
file(WRITE ${WORK_DIR}/n/notes.txt "the user's own notes\n")
file(WRITE ${WORK_DIR}/elsewhere/file.txt "a file of the user's elsewhere\n")
file(WRITE ${WORK_DIR}/elsewhere/folder/inside.txt "a file in a folder of the user's elsewhere\n")
set(transcript "")

# What holds the name, and where a link leads.
set(kinds "a folder" "a link to a folder" "a link to a file" "a link to nothing")
set(target_a_link_to_a_folder ${WORK_DIR}/elsewhere/folder)
set(target_a_link_to_a_file ${WORK_DIR}/elsewhere/file.txt)
set(target_a_link_to_nothing ${WORK_DIR}/elsewhere/gone)

foreach(name main.dwg main_back_op.dwgbak n.pvs n_back_op.pvsbak n_back_cl.pvsbak n.pvs.creating n.pvs.lock)
  foreach(kind IN LISTS kinds)
    set(entry ${WORK_DIR}/n/${name})
    if(kind STREQUAL "a folder")
      file(MAKE_DIRECTORY ${entry})
    else()
      string(MAKE_C_IDENTIFIER "${kind}" target)
      file(CREATE_LINK ${target_${target}} ${entry} SYMBOLIC)
    endif()
    pv_e2e_host_run("PRJNEW where ${name} is ${kind}" ${SYSDIR} ${steps}/create.scr)
    pv_e2e_note_folder(n)
    if(kind STREQUAL "a folder")
      file(REMOVE_RECURSE ${entry})
    else()
      file(REMOVE ${entry})
    endif()
  endforeach()
endforeach()

# What the links led to is as the user left it, and nothing was written beside it.
pv_e2e_note_folder(elsewhere)
pv_e2e_note_folder(elsewhere/folder)
file(READ ${WORK_DIR}/elsewhere/file.txt text)
file(READ ${WORK_DIR}/elsewhere/folder/inside.txt inside)
string(APPEND transcript "--- elsewhere/file.txt ---\n${text}--- elsewhere/folder/inside.txt ---\n${inside}")

pv_e2e_host_run("the same PRJNEW with every name free" ${SYSDIR} ${steps}/create.scr)
string(REPLACE "${SYSDIR}" "<sysdir>" transcript "${transcript}")
pv_e2e_note_folder(n)

pv_e2e_check_transcript(project_new_names_taken)
