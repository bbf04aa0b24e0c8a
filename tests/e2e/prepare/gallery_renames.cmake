# An older project: its gallery (file and back-up alike) lacks the drawing and slide
# libraries of the node type 梁柱节点 (index path 2\1\1), which lists equipment. No
# digest of the gallery is kept, as an older program left it; keep/older.zpf is a copy
# of that gallery, to import.
pv_e2e_run(gallery_renames.scr)
file(MAKE_DIRECTORY ${WORK_DIR}/unpacked)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${WORK_DIR}/older/equipment.Zpf
  WORKING_DIRECTORY ${WORK_DIR}/unpacked COMMAND_ERROR_IS_FATAL ANY)
file(GLOB holder_files ${WORK_DIR}/unpacked/2$1$1.dwg ${WORK_DIR}/unpacked/2$1$1@*.slb)
if(NOT holder_files)
  message(FATAL_ERROR "the gallery has no files of 梁柱节点 to take away")
endif()
file(REMOVE ${holder_files})
file(GLOB entries RELATIVE ${WORK_DIR}/unpacked ${WORK_DIR}/unpacked/*)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${WORK_DIR}/older/equipment.Zpf --format=zip ${entries}
  WORKING_DIRECTORY ${WORK_DIR}/unpacked COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${WORK_DIR}/older/equipment.Zpf ${WORK_DIR}/older/equipment_op.Zpfbak)
file(MAKE_DIRECTORY ${WORK_DIR}/keep)
file(COPY_FILE ${WORK_DIR}/older/equipment.Zpf ${WORK_DIR}/keep/older.zpf)
pv_e2e_forget_gallery_digest(older)
