# A project whose gallery file holds the library alone (what a save of a folder that a
# cleaner had emptied of drawings and slide libraries once wrote) beside the back-up of
# its whole gallery; and a gallery whose library's root has an index. No digest of the
# gallery is kept, as an older program left it. keep/ holds the files as they were.
pv_e2e_run(gallery_lost_files.scr)
file(MAKE_DIRECTORY ${WORK_DIR}/keep ${WORK_DIR}/unpacked)
file(COPY_FILE ${WORK_DIR}/libonly/equipment_op.Zpfbak ${WORK_DIR}/keep/whole.Zpf)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${WORK_DIR}/keep/whole.Zpf
  WORKING_DIRECTORY ${WORK_DIR}/unpacked COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${WORK_DIR}/keep/libonly.Zpf --format=zip PvSteelEquipment.equ
  WORKING_DIRECTORY ${WORK_DIR}/unpacked COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${WORK_DIR}/keep/libonly.Zpf ${WORK_DIR}/libonly/equipment.Zpf)
pv_e2e_forget_gallery_digest(libonly)

set(library ${WORK_DIR}/unpacked/PvSteelEquipment.equ)
file(READ ${library} good_library)
string(REPLACE "nodename=\"设备库\" nodeindex=\"\"" "nodename=\"设备库\" nodeindex=\"9\"" rooted_library "${good_library}")
if(rooted_library STREQUAL good_library)
  message(FATAL_ERROR "the library has no root element to give an index")
endif()
file(WRITE ${library} "${rooted_library}")
file(GLOB entries RELATIVE ${WORK_DIR}/unpacked ${WORK_DIR}/unpacked/*)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${WORK_DIR}/keep/rooted.zpf --format=zip ${entries}
  WORKING_DIRECTORY ${WORK_DIR}/unpacked COMMAND_ERROR_IS_FATAL ANY)
