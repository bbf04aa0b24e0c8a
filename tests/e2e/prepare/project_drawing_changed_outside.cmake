# The calculated frame (prepare/quantity_result_backups.cmake) whose drawing the host
# changed and saved whole with no project open (prepare/drawing_changed_outside.scr).
# keep/ holds the drawing's back-ups too.
include(${PREPARE_DIR}/quantity_result_backups.cmake)
foreach(name main_back_op.dwgbak main_back_cl.dwgbak)
  file(COPY_FILE ${WORK_DIR}/frame/${name} ${WORK_DIR}/keep/${name})
endforeach()
pv_e2e_run(drawing_changed_outside.scr)
