# What a creation's record left in a folder may take back. A creation of project b
# killed while it copies the section catalogue leaves its record and lock; the user
# clears the half-made files by hand but leaves them, and project a is refused in that
# folder for the record. With the record gone, project a is made and saved there; then a
# record written by hand names a's files (with their digests, and by name alone, as an
# older record did): project b is refused for a's files and a opens whole. Then a
# creation of m killed the same way, and a drawing of the user's put into m as
# "main.dwg": m does not open, the PRJNEW its refusal advises names the drawing and
# leaves it, and once the drawing is moved away the same PRJNEW takes back what the
# creation wrote and makes the project. Scripts are in project_new/; the transcripts
# and the files of the folders after each run are compared with
# expected/project_new_records.txt.
#
# Expects CADHOST, TEST_MODULE_DIR, SYSDIR, EXPECTED_DIR, WORK_DIR.

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/tmp ${WORK_DIR}/b ${WORK_DIR}/m ${WORK_DIR}/keep)
include(${CMAKE_CURRENT_LIST_DIR}/compare.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/transcript_runs.cmake)
set(steps ${CMAKE_CURRENT_LIST_DIR}/project_new)
set(transcript "")
file(SIZE ${SYSDIR}/SectionFile.sf catalogue)
math(EXPR limit "${catalogue} - 1")

pv_e2e_host_run_file_limit("PRJNEW b/b killed while it copies the section catalogue" ${SYSDIR}
  ${steps}/create_b.scr ${limit})
pv_e2e_note_folder(b)
file(GLOB made ${WORK_DIR}/b/*)
list(FILTER made EXCLUDE REGEX "/b\\.pvs\\.(creating|lock)$")
file(REMOVE ${made})
string(APPEND transcript "=== the user removes the half-made files but the record and the lock ===\n")
pv_e2e_note_folder(b)
pv_e2e_host_run("another project in the folder of that record" ${SYSDIR} ${steps}/create_a.scr)
pv_e2e_note_folder(b)

file(REMOVE ${WORK_DIR}/b/b.pvs.creating)
pv_e2e_host_run("the record removed, project a made and saved" ${SYSDIR} ${steps}/create_a.scr)
pv_e2e_note_folder(b)
# The record by hand: every file of a's but its project file, each with its digest,
# and each by name alone.
file(GLOB files RELATIVE ${WORK_DIR}/b ${WORK_DIR}/b/*)
list(SORT files)
list(REMOVE_ITEM files a.pvs a.pvs.lock)
set(record "")
set(names "")
foreach(name IN LISTS files)
  file(SHA256 ${WORK_DIR}/b/${name} digest)
  string(APPEND record "${digest}  ${name}\n")
  string(APPEND names "${name}\n")
  file(COPY ${WORK_DIR}/b/${name} DESTINATION ${WORK_DIR}/keep)
endforeach()
file(WRITE ${WORK_DIR}/b/b.pvs.creating "${record}${names}")
string(APPEND transcript "=== the user writes a record of b naming a's files ===\n")
pv_e2e_host_run("project b again beside project a" ${SYSDIR} ${steps}/b_after_a.scr)
pv_e2e_note_folder(b)
# Each file of a's the record named is as it was.
foreach(name IN LISTS files)
  if(NOT EXISTS ${WORK_DIR}/b/${name})
    string(APPEND transcript "${name} is gone\n")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/keep/${name} ${WORK_DIR}/b/${name}
    RESULT_VARIABLE changed)
  if(changed)
    string(APPEND transcript "${name} changed\n")
  endif()
endforeach()

pv_e2e_host_run_file_limit("PRJNEW m/m killed while it copies the section catalogue" ${SYSDIR}
  ${steps}/create_cut.scr ${limit})
set(drawing "a drawing of the user's own\n")
file(WRITE ${WORK_DIR}/m/main.dwg "${drawing}")
string(APPEND transcript "=== the user puts a drawing of their own into m as main.dwg ===\n")
pv_e2e_note_folder(m)
pv_e2e_host_run("m opened, then made as its refusal advises" ${SYSDIR} ${steps}/m_with_drawing.scr)
pv_e2e_note_folder(m)
file(READ ${WORK_DIR}/m/main.dwg kept)
if(NOT kept STREQUAL drawing)
  string(APPEND transcript "the user's main.dwg changed\n")
endif()
file(RENAME ${WORK_DIR}/m/main.dwg ${WORK_DIR}/keep/users.dwg)
pv_e2e_host_run("the same PRJNEW once the drawing is moved away" ${SYSDIR} ${steps}/m_again.scr)
pv_e2e_note_folder(m)

pv_e2e_check_transcript(project_new_records)
