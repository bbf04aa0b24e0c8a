# The calculated frame whose drawing lost one bit (prepare/project_drawing_stand_in.cmake),
# as a Yes that was cut short leaves it: the drawing and its back-ups set aside, and the
# new drawing not yet written.
include(${PREPARE_DIR}/project_drawing_stand_in.cmake)
file(RENAME ${WORK_DIR}/frame/main_back_op.dwgbak ${WORK_DIR}/frame/main_replaced_op.dwgbak)
file(RENAME ${WORK_DIR}/frame/main_back_cl.dwgbak ${WORK_DIR}/frame/main_replaced_cl.dwgbak)
file(RENAME ${WORK_DIR}/frame/main.dwg ${WORK_DIR}/frame/main_replaced.dwgbak)
