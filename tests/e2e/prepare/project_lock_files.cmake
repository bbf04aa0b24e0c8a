# A saved project whose lock file names no program, and one whose lock file names a
# program of another computer.
pv_e2e_run(../lock/prepare.scr)
file(WRITE ${WORK_DIR}/shared/shared.pvs.lock "locked\n")
file(WRITE ${WORK_DIR}/other/shared.pvs.lock "process=4242\nuser=alice\nhost=drafting-7\ntime=2025-01-02 13:45:07 +0100\n")
