# A project whose drawing is a file no program of ours wrote (the fixture's damaged
# drawing in its place) and whose folder keeps no digests, as a project of an older
# version: its drawing is read as it always was, and cannot be.
pv_e2e_run(project_failures.scr)
file(COPY_FILE ${WORK_DIR}/damaged/main.dwg ${WORK_DIR}/unreadable/main.dwg ONLY_IF_DIFFERENT)
file(REMOVE ${WORK_DIR}/unreadable/PvProjectFiles.sha256)
