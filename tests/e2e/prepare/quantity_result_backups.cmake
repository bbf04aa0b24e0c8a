# The calculated frame opened and closed once more, so that its result file and its
# drawing have both back-ups; keep/ holds the result file and its back-ups.
pv_e2e_run(calculated_members.scr)
pv_e2e_run(project_damaged_result.scr)
file(MAKE_DIRECTORY ${WORK_DIR}/keep)
foreach(name result.gr result_back_op.grbak result_back_cl.grbak)
  file(COPY_FILE ${WORK_DIR}/frame/${name} ${WORK_DIR}/keep/${name})
endforeach()
