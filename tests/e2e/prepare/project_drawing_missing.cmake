# The calculated frame with both back-ups (prepare/quantity_result_backups.cmake), then
# its drawing gone, as a copy without the large file or a sync leaves it. keep/ holds the
# drawing's back-ups too.
include(${PREPARE_DIR}/quantity_result_backups.cmake)
foreach(name main_back_op.dwgbak main_back_cl.dwgbak)
  file(COPY_FILE ${WORK_DIR}/frame/${name} ${WORK_DIR}/keep/${name})
endforeach()
file(REMOVE ${WORK_DIR}/frame/main.dwg)
