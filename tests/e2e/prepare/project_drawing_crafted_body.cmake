# The calculated frame without its digest list (an older project, a list lost in a copy),
# whose drawing has the first member's body made to pass the read and crash the kernel's
# walks: the orientation of its shape set to a value that names none, and its checksum
# written anew (craft_body). keep/ holds the crafted drawing as it was left.
pv_e2e_run(calculated_members.scr)
file(REMOVE ${WORK_DIR}/frame/PvProjectFiles.sha256)
execute_process(COMMAND ${TEST_MODULE_DIR}/craft_body orientation ${WORK_DIR}/frame/main.dwg COMMAND_ERROR_IS_FATAL ANY)
file(MAKE_DIRECTORY ${WORK_DIR}/keep)
file(COPY_FILE ${WORK_DIR}/frame/main.dwg ${WORK_DIR}/keep/crafted.dwg)
