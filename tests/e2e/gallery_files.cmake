# Galleries of project folders as older programs left them, for the cases that prepare
# them (included by run_case.cmake, and by script cases). Expects WORK_DIR.

# Drops the gallery's line from a project's digest list, as an older program leaves it
# (and with it the list's own check, which older programs did not write).
function(pv_e2e_forget_gallery_digest project)
  file(STRINGS ${WORK_DIR}/${project}/PvProjectFiles.sha256 lines)
  list(FILTER lines EXCLUDE REGEX " equipment\\.Zpf$")
  list(FILTER lines EXCLUDE REGEX "^# list ")
  list(JOIN lines "\n" text)
  file(WRITE ${WORK_DIR}/${project}/PvProjectFiles.sha256 "${text}\n")
endfunction()

# Takes the drawing and slide libraries of the holder of that file key out of the
# project's packed gallery, as an older project's gallery lacks them (unpacked into
# ${WORK_DIR}/unpacked, which it leaves).
function(pv_e2e_strip_holder project key)
  file(REMOVE_RECURSE ${WORK_DIR}/unpacked)
  file(MAKE_DIRECTORY ${WORK_DIR}/unpacked)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${WORK_DIR}/${project}/equipment.Zpf
    WORKING_DIRECTORY ${WORK_DIR}/unpacked COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB holder_files ${WORK_DIR}/unpacked/${key}.dwg ${WORK_DIR}/unpacked/${key}@*.slb)
  if(NOT holder_files)
    message(FATAL_ERROR "the gallery of ${project} has no files of the holder ${key} to take away")
  endif()
  file(REMOVE ${holder_files})
  file(GLOB entries RELATIVE ${WORK_DIR}/unpacked ${WORK_DIR}/unpacked/*)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${WORK_DIR}/${project}/equipment.Zpf --format=zip ${entries}
    WORKING_DIRECTORY ${WORK_DIR}/unpacked COMMAND_ERROR_IS_FATAL ANY)
endfunction()
