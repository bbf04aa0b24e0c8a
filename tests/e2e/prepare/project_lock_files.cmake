# A saved project whose lock file names no program.
pv_e2e_run(../lock/prepare.scr)
file(WRITE ${WORK_DIR}/shared/shared.pvs.lock "locked\n")
