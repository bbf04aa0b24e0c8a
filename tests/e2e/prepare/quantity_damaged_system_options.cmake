# The calculated frame (its result file kept in keep/), then cadhost pointed at a copy
# of the system folder (links to its files) whose default option lists lost two bits,
# as a failing disk changes them: the beam-to-column node rule "主梁$301" reads
# "主梁$300" (its nodes billed under the columns), and the bill list's tapered-web
# option "按梯形" (e6 8c 89 …) reads "挈梯形" (e6 8c 88 …: tapered webs weighed as
# rectangles). Both still read.
pv_e2e_run(calculated_members.scr)
file(MAKE_DIRECTORY ${WORK_DIR}/keep)
file(COPY_FILE ${WORK_DIR}/frame/result.gr ${WORK_DIR}/keep/good.gr)
pv_e2e_own_system_file(SysOptions.xml options)
file(READ ${options} text)
# The byte `skip` bytes after the first `before` of the file (offsets count bytes)
# becomes the one of the octal code.
function(put_byte_after before skip octal)
  string(FIND "${text}" "${before}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no \"${before}\" in ${options}")
  endif()
  string(LENGTH "${before}" length)
  math(EXPR offset "${at} + ${length} + ${skip}")
  execute_process(COMMAND sh -c "printf '\\${octal}' | dd of='${options}' bs=1 seek=${offset} conv=notrunc status=none"
    COMMAND_ERROR_IS_FATAL ANY)
endfunction()
put_byte_after("梁柱节点@主梁$30" 0 060)
put_byte_after("变截面腹板计算@" 2 210)
pv_e2e_use_sysdir(${WORK_DIR}/sys)
