# The calculated frame, its result file and drawing kept in keep/, its gallery gone.
pv_e2e_run(calculated_members.scr)
file(MAKE_DIRECTORY ${WORK_DIR}/keep)
file(COPY_FILE ${WORK_DIR}/frame/result.gr ${WORK_DIR}/keep/good.gr)
file(COPY_FILE ${WORK_DIR}/frame/main.dwg ${WORK_DIR}/keep/good.dwg)
# Without a gallery: the files it unpacks would not fit the disk either, and the
# message naming them would name this run's temporary folder.
file(REMOVE ${WORK_DIR}/frame/equipment.Zpf ${WORK_DIR}/frame/equipment_op.Zpfbak)
