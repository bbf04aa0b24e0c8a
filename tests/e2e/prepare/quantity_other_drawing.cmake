# The calculated frame (prepare/calculated_members.scr) and a copy of its folder, another
# project with its own drawing and digest list; keep/ holds the frame's result file and
# the copy's drawing.
pv_e2e_run(calculated_members.scr)
file(COPY ${WORK_DIR}/frame/ DESTINATION ${WORK_DIR}/other)
file(MAKE_DIRECTORY ${WORK_DIR}/keep)
file(COPY_FILE ${WORK_DIR}/frame/result.gr ${WORK_DIR}/keep/result.gr)
file(COPY_FILE ${WORK_DIR}/other/main.dwg ${WORK_DIR}/keep/other.dwg)
