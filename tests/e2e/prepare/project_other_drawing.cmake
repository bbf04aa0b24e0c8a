# Project "a" whole (keep/a.dwg: its drawing); garbage in project "b"'s drawing, as
# a project of an older version, which kept no digests: the drawing reader finds it.
pv_e2e_run(project_other_drawing.scr)
file(MAKE_DIRECTORY ${WORK_DIR}/keep)
file(COPY_FILE ${WORK_DIR}/a/main.dwg ${WORK_DIR}/keep/a.dwg)
file(WRITE ${WORK_DIR}/b/main.dwg "not a drawing\n")
file(REMOVE ${WORK_DIR}/b/PvProjectFiles.sha256)
