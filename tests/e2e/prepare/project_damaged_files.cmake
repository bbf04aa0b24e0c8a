# Good projects, then one file of each damaged; keep/ holds the good files and the
# damaged ones as they were left.
pv_e2e_run(project_damaged_files.scr)
file(MAKE_DIRECTORY ${WORK_DIR}/keep)
file(COPY_FILE ${WORK_DIR}/drawing/main.dwg ${WORK_DIR}/keep/good.dwg)
file(WRITE ${WORK_DIR}/drawing/main.dwg "not a drawing\n")
file(COPY_FILE ${WORK_DIR}/drawing/main.dwg ${WORK_DIR}/keep/bad.dwg)

file(COPY_FILE ${WORK_DIR}/catalogue/SectionFile.sf ${WORK_DIR}/keep/good.sf)
file(SIZE ${WORK_DIR}/catalogue/SectionFile.sf size)
math(EXPR half "${size} / 2")
execute_process(COMMAND truncate -s ${half} ${WORK_DIR}/catalogue/SectionFile.sf COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${WORK_DIR}/catalogue/SectionFile.sf ${WORK_DIR}/keep/half.sf)

file(COPY_FILE ${WORK_DIR}/gallery/equipment.Zpf ${WORK_DIR}/keep/good.Zpf)
file(WRITE ${WORK_DIR}/gallery/equipment.Zpf "not an archive\n")
file(COPY_FILE ${WORK_DIR}/gallery/equipment.Zpf ${WORK_DIR}/keep/bad.Zpf)
