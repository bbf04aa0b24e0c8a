# The calculated frame saved whole, then one bit of its result file changed, as a
# failing disk changes it: the one that doubles the beam's single weight (220.2 kg, the
# double 0x406B866666666666, whose exponent's lowest bit is bit 4 of its seventh byte).
# keep/ holds the result file before and after.
pv_e2e_run(calculated_members.scr)
pv_e2e_run(project_damaged_result.scr)
set(result ${WORK_DIR}/frame/result.gr)
file(MAKE_DIRECTORY ${WORK_DIR}/keep)
file(COPY_FILE ${result} ${WORK_DIR}/keep/good.gr)
file(READ ${result} bytes HEX)
string(FIND "${bytes}" "6666666666866b40" at)
math(EXPR odd "${at} % 2")
if(at EQUAL -1 OR odd)
  message(FATAL_ERROR "the beam's weight is not in ${result}")
endif()
math(EXPR offset "${at} / 2 + 6")
execute_process(COMMAND sh -c "printf '\\173' | dd of='${result}' bs=1 seek=${offset} conv=notrunc status=none"
  COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${result} ${WORK_DIR}/keep/bad.gr)
