# The project's gallery file changes only when the project is saved (gallery_unsaved/):
# a refresh left without a save leaves the gallery last saved, the equipment of its own
# there at the next open and after a refresh that is saved; the refresh of an older
# project whose node type lacks its drawing names the equipment that comes without
# blocks and says no success; a gallery imported over one that lost its holder files is
# written by the save, its back-up kept until the next open, which opens it whole and
# backs it up; over a gallery that could not be read
# the merge of the system gallery and the refresh are refused, its back-up kept; a
# refresh whose kept copy cannot be written, or whose system gallery's library cannot
# be read, says why and no success, the project's gallery as it was; a gallery whose
# unpacked folder went while the project was open is read again from its file before
# a merge, an import or a refresh adds to it, and saved with the project's own equipment;
# one whose file was damaged meanwhile is replaced by the import, whose question says so,
# and its back-up keeps the project's own equipment through every save, to be copied back.
# The transcripts of the runs, and what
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

# States in the transcript which of the project's own equipment (新设备, 新设备1) the
# packed gallery's library lists, and how many holder drawings it packs.
function(note_own_equipment packed)
  file(REMOVE_RECURSE ${WORK_DIR}/look)
  file(MAKE_DIRECTORY ${WORK_DIR}/look)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${WORK_DIR}/${packed} WORKING_DIRECTORY ${WORK_DIR}/look
    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  set(held "")
  if(NOT failed AND EXISTS ${WORK_DIR}/look/PvSteelEquipment.equ)
    file(READ ${WORK_DIR}/look/PvSteelEquipment.equ library)
    foreach(name 新设备 新设备1)
      if(library MATCHES "nodename=\"${name}\"")
        list(APPEND held ${name})
      endif()
    endforeach()
  endif()
  file(GLOB drawings ${WORK_DIR}/look/*.dwg)
  list(LENGTH drawings count)
  list(JOIN held "、" listed)
  if(listed STREQUAL "")
    set(listed "none")
  endif()
  string(APPEND transcript "--- ${packed}: the project's own equipment ${listed}; ${count} drawings ---\n")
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

# unread/: a gallery file that cannot be read beside the back-up holding the equipment
# of the project's own (keep/unread_op.Zpfbak a copy of it).
run_host("equipment of its own saved in a project to be damaged" unread_made.scr)
file(COPY_FILE ${WORK_DIR}/unread/equipment_op.Zpfbak ${WORK_DIR}/keep/unread_op.Zpfbak)
file(WRITE ${WORK_DIR}/unread/equipment.Zpf "not an archive\n")
run_host("the system gallery merged and refreshed over a gallery that could not be read" unread_merge.scr)
note_same("after the run" unread/equipment_op.Zpfbak keep/unread_op.Zpfbak)
run_host("the back-up imported by the user's choice" unread_import.scr)

# The refresh of refresh/p (two equipment of its own) where its kept copy cannot be
# written (a folder stands at temp.Zpf, as a full disk refuses the file), then from a
# system folder whose packed gallery holds a library cut short.
file(COPY_FILE ${WORK_DIR}/refresh/equipment.Zpf ${WORK_DIR}/keep/refresh.Zpf)
file(MAKE_DIRECTORY ${WORK_DIR}/refresh/temp.Zpf)
run_host("the refresh whose kept copy cannot be written" refresh_failed.scr)
file(REMOVE_RECURSE ${WORK_DIR}/refresh/temp.Zpf)
execute_process(COMMAND cp -rs ${GALLERY_SYSDIR} ${WORK_DIR}/cut_sys COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${WORK_DIR}/cut_sys/equipment.Zpf)
file(MAKE_DIRECTORY ${WORK_DIR}/cut)
execute_process(COMMAND head -c 200 ${WORK_DIR}/keep/PvSteelEquipment.equ
  OUTPUT_FILE ${WORK_DIR}/cut/PvSteelEquipment.equ COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${WORK_DIR}/cut_sys/equipment.Zpf --format=zip PvSteelEquipment.equ
  WORKING_DIRECTORY ${WORK_DIR}/cut COMMAND_ERROR_IS_FATAL ANY)
pv_e2e_host_run("the refresh from a system gallery whose library cannot be read" ${WORK_DIR}/cut_sys
  ${CMAKE_CURRENT_LIST_DIR}/gallery_unsaved/refresh_failed.scr)
note_same("after the runs" refresh/equipment.Zpf keep/refresh.Zpf)
note_exists(refresh/temp.Zpf)

# vanished/: two equipment of its own saved; each run loses the unpacked gallery folder
# while the project is open, before a merge, an import (of keep/system.zpf, a copy of the
# system gallery) or a refresh.
run_host("equipment of its own saved in a project whose unpacked gallery is to vanish" vanished_made.scr)
file(COPY_FILE ${GALLERY_SYSDIR}/equipment.Zpf ${WORK_DIR}/keep/system.zpf)
foreach(run merge import)
  run_host("the unpacked gallery lost before the ${run}" vanished_${run}.scr)
  note_own_equipment(vanished/equipment.Zpf)
  note_own_equipment(vanished/equipment_op.Zpfbak)
endforeach()

# The same project's gallery file damaged while it is open and the unpacked folder lost,
# a gallery imported in its place: the back-up keeps the project's own equipment through
# the saves, and copied back as the gallery file brings it back.
run_host("the gallery file damaged while the project is open, a gallery imported in its place"
  vanished_replaced.scr)
note_own_equipment(vanished/equipment.Zpf)
note_own_equipment(vanished/equipment_op.Zpfbak)
file(COPY_FILE ${WORK_DIR}/vanished/equipment_op.Zpfbak ${WORK_DIR}/vanished/equipment.Zpf)
run_host("the back-up copied back as the gallery file" vanished_copied_back.scr)

pv_e2e_check_transcript(gallery_unsaved)
