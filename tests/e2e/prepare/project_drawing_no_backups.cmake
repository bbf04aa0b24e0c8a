# The calculated frame whose drawing lost one bit (prepare/project_drawing_stand_in.cmake),
# its back-ups gone: the damaged file is the only copy of the model.
include(${PREPARE_DIR}/project_drawing_stand_in.cmake)
file(REMOVE ${WORK_DIR}/frame/main_back_op.dwgbak ${WORK_DIR}/frame/main_back_cl.dwgbak)
