# The calculated frame saved whole (its rules file read whole at the open, so the save
# named it in the digest list), then one bit of its rules file changed as a failing disk
# changes it: the columns' weight is no longer calculated (计算="1" becomes "0", 0x31 to
# 0x30). keep/ holds the result file and the rules file as they were left.
pv_e2e_run(calculated_members.scr)
set(rules ${WORK_DIR}/frame/SysDefRule.xml)
file(READ ${rules} text)
string(FIND "${text}" "路径=\"钢结构\\柱\\钢柱\">" kind)
string(SUBSTRING "${text}" ${kind} -1 after)
string(FIND "${after}" "名称=\"重量\" 计算=\"1\"" item)
if(kind EQUAL -1 OR item EQUAL -1)
  message(FATAL_ERROR "the columns' weight is not in ${rules}")
endif()
string(LENGTH "名称=\"重量\" 计算=\"" lead)
math(EXPR offset "${kind} + ${item} + ${lead}")
pv_e2e_put_byte(${rules} ${offset} 0)
file(MAKE_DIRECTORY ${WORK_DIR}/keep)
file(COPY_FILE ${rules} ${WORK_DIR}/keep/bad.xml)
file(COPY_FILE ${WORK_DIR}/frame/result.gr ${WORK_DIR}/keep/good.gr)
