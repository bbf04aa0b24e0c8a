# The calculated frame (its result file kept in keep/), then cadhost pointed at a copy
# of the system folder (links to its files) whose ComponentType.xml lost one bit in
# the class id of 钢结构\柱\钢柱, as a failing disk changes it: "{a8cab444-…" becomes
# "{a9cab444-…", which still reads. For the cases named "…_unlisted" the folder's
# digest list is gone too, as in an installation made before the folder had one; for
# those named "…_accepted" it is written again over the change, as an administrator
# accepts a change made on purpose.
pv_e2e_run(calculated_members.scr)
file(MAKE_DIRECTORY ${WORK_DIR}/keep)
file(COPY_FILE ${WORK_DIR}/frame/result.gr ${WORK_DIR}/keep/good.gr)
pv_e2e_own_system_file(ComponentType.xml types)
file(READ ${types} text)
set(entry "path=\"钢结构\\柱\\钢柱\" key=\"GZ\" class=\"{a8")
string(FIND "${text}" "${entry}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the columns' class is not in ${types}")
endif()
string(LENGTH "${entry}" length)
math(EXPR offset "${at} + ${length} - 1")
pv_e2e_put_byte(${types} ${offset} 9)
if(NAME MATCHES "_unlisted$")
  file(REMOVE ${WORK_DIR}/sys/PvSysFiles.sha256)
elseif(NAME MATCHES "_accepted$")
  pv_e2e_sign_system_list()
endif()
pv_e2e_use_sysdir(${WORK_DIR}/sys)
