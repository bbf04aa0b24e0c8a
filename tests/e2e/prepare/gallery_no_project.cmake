# The program starts in a project's folder, whose gallery holds equipment the system's
# lacks; keep/ holds that gallery file.
pv_e2e_run(gallery_no_project.scr)
file(MAKE_DIRECTORY ${WORK_DIR}/keep)
file(COPY_FILE ${WORK_DIR}/equipment.Zpf ${WORK_DIR}/keep/equipment.Zpf)
