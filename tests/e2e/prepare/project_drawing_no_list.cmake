# The calculated frame without its digest list (an older project, a list lost in a copy)
# whose drawing cannot be read (prepare/quantity_result_backups.cmake): a new drawing
# written in its place, the user agreeing (prepare/project_drawing_replaced.scr), then
# the copy set aside of the drawing's opening back-up put back as the messages say.
include(${PREPARE_DIR}/quantity_result_backups.cmake)
file(REMOVE ${WORK_DIR}/frame/PvProjectFiles.sha256)
file(WRITE ${WORK_DIR}/frame/main.dwg "not a drawing")
file(COPY_FILE ${WORK_DIR}/frame/main_back_op.dwgbak ${WORK_DIR}/keep/main_back_op.dwgbak)
pv_e2e_run(project_drawing_replaced.scr)
file(COPY_FILE ${WORK_DIR}/frame/main_replaced_op.dwgbak ${WORK_DIR}/frame/main.dwg)
