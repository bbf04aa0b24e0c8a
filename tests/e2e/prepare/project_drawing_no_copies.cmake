# The calculated frame copied without its drawing files (prepare/quantity_result_backups.cmake):
# no drawing, no copy of it, its results there.
include(${PREPARE_DIR}/quantity_result_backups.cmake)
file(REMOVE ${WORK_DIR}/frame/main.dwg ${WORK_DIR}/frame/main_back_op.dwgbak ${WORK_DIR}/frame/main_back_cl.dwgbak)
