# cadhost pointed at a copy of the system folder (links to its files) whose project
# template lost one bit as a failing disk changes it: the first "3600" (floor 1's
# height) reads "3700", which still reads as a project.
pv_e2e_own_system_file(DefPrjData.pvs template)
file(READ ${template} text)
string(FIND "${text}" "3600" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no height of 3600 in ${template}")
endif()
math(EXPR offset "${at} + 1")
pv_e2e_put_byte(${template} ${offset} 7)
pv_e2e_use_sysdir(${WORK_DIR}/sys)
