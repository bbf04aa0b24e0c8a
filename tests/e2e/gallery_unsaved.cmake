# The project's gallery file changes only when the project is saved (gallery_unsaved/):
# a refresh left without a save leaves the gallery last saved, the equipment of its own
# there at the next open and after a refresh that is saved; the refresh of an older
# project whose node type lacks its drawing names the equipment that comes without
# blocks and says no success; a gallery imported over one that lost its holder files is
# written by the save, backed up, and opens whole. The transcripts of the runs, and what
# the case finds of the files between them, are compared with
# expected/gallery_unsaved.txt.
#
# Expects CADHOST, TEST_MODULE_DIR, GALLERY_SYSDIR, EXPECTED_DIR, WORK_DIR.

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/tmp ${WORK_DIR}/keep)
include(${CMAKE_CURRENT_LIST_DIR}/compare.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/transcript_runs.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/gallery_files.cmake)
set(transcript "")
function(run_host title script)
  pv_e2e_host_run("${title}" ${GALLERY_SYSDIR} ${CMAKE_CURRENT_LIST_DIR}/gallery_unsaved/${script})
  set(transcript "${transcript}" PARENT_SCOPE)
endfunction()

# States in the transcript whether the two files hold the same bytes.
function(note_same title first second)
  file(SHA256 ${WORK_DIR}/${first} one)
  file(SHA256 ${WORK_DIR}/${second} other)
  if(one STREQUAL other)
    set(answer "the same")
  else()
    set(answer "different")
  endif()
  string(APPEND transcript "--- ${title}: ${first} and ${second} are ${answer} ---\n")
  set(transcript "${transcript}" PARENT_SCOPE)
endfunction()

function(note_exists path)
  if(EXISTS ${WORK_DIR}/${path})
    string(APPEND transcript "--- ${path} is there ---\n")
  else()
    string(APPEND transcript "--- ${path} is not there ---\n")
  endif()
  set(transcript "${transcript}" PARENT_SCOPE)
endfunction()


run_host("equipment of its own saved, then refreshed and left without a save" added.scr)
note_same("after the run" refresh/equipment.Zpf refresh/equipment_op.Zpfbak)
note_exists(refresh/temp.Zpf)
run_host("the project reopened, refreshed and saved, reopened" reopened.scr)

run_host("two projects of the template's gallery" older.scr)
# older/: its gallery (file and back-up alike) lacks the drawing and slide libraries of
# the node type 梁柱节点 (index path 2\1\1); keep/older.zpf is a copy of it, to import.
pv_e2e_strip_holder(older 2$1$1)
file(COPY_FILE ${WORK_DIR}/older/equipment.Zpf ${WORK_DIR}/older/equipment_op.Zpfbak)
file(COPY_FILE ${WORK_DIR}/older/equipment.Zpf ${WORK_DIR}/keep/older.zpf)
pv_e2e_forget_gallery_digest(older)
# lost/: its gallery file holds the library alone beside the back-up of its whole gallery.
file(COPY_FILE ${WORK_DIR}/unpacked/PvSteelEquipment.equ ${WORK_DIR}/keep/PvSteelEquipment.equ)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${WORK_DIR}/lost/equipment.Zpf --format=zip PvSteelEquipment.equ
  WORKING_DIRECTORY ${WORK_DIR}/keep COMMAND_ERROR_IS_FATAL ANY)
pv_e2e_forget_gallery_digest(lost)

run_host("an older project's node type without its drawing, renamed equipment, refreshed" older_refresh.scr)
note_same("after the run" older/equipment.Zpf older/equipment_op.Zpfbak)
note_exists(older/temp.Zpf)
run_host("a gallery imported over one that lost its holder files, saved and reopened" lost_import.scr)

pv_e2e_check_transcript(gallery_unsaved)
