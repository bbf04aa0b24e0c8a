# The project of bills_count_out_of_range.scr as an older program, or a copy that lost
# its digest list, left it (no PvProjectFiles.sha256), then its result file damaged: the
# count of GL-7 (its name's length byte 4, "GL-7", then the count 5 as four bytes) reads
# -5. keep/ holds the damaged file.
pv_e2e_run(bills_count_out_of_range.scr)
file(REMOVE ${WORK_DIR}/neg/PvProjectFiles.sha256)
set(result ${WORK_DIR}/neg/result.gr)
file(READ ${result} hex HEX)
string(HEX "GL-7" name)
string(FIND "${hex}" "04${name}05000000" at)
math(EXPR odd "${at} % 2")
if(at LESS 0 OR odd)
  message(FATAL_ERROR "e2e case ${NAME}: GL-7's count is not in ${result}")
endif()
math(EXPR count_at "${at} / 2 + 5")
execute_process(COMMAND sh -c "printf '\\373\\377\\377\\377' | dd of='${result}' bs=1 seek=${count_at} conv=notrunc status=none"
  COMMAND_ERROR_IS_FATAL ANY)
file(MAKE_DIRECTORY ${WORK_DIR}/keep)
file(COPY_FILE ${result} ${WORK_DIR}/keep/bad.gr)
