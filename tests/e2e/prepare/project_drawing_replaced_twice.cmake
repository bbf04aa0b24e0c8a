# The calculated frame whose damaged drawing was replaced by a new one, the user agreeing
# (prepare/project_drawing_stand_in.cmake, then prepare/project_drawing_replaced.scr); then
# the new drawing damaged in turn. keep/ holds it too.
include(${PREPARE_DIR}/project_drawing_stand_in.cmake)
pv_e2e_run(project_drawing_replaced.scr)
pv_e2e_put_byte(${WORK_DIR}/frame/main.dwg 200 x)
file(COPY_FILE ${WORK_DIR}/frame/main.dwg ${WORK_DIR}/keep/bad_again.dwg)
