# The calculated frame whose drawing lost one bit (prepare/project_drawing_stand_in.cmake),
# a line drawn in the new drawing that stands in for it and written in its place, then
# the copy set aside of the drawing's opening back-up put back as the drawing.
include(${PREPARE_DIR}/project_drawing_stand_in.cmake)
pv_e2e_run(project_drawing_replaced.scr)
file(COPY_FILE ${WORK_DIR}/frame/main_replaced_op.dwgbak ${WORK_DIR}/frame/main.dwg)
