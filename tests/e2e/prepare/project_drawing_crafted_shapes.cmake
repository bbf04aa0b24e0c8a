# The calculated frame without its digest list, copied into a folder for each way the
# first member's body of its drawing is crafted to pass the read (craft_body) with a shape
# the kernel's walks of it would never finish: under compounds 64 levels deep, each holding
# the one below twice (shared); under 100 000 nested compounds (nested); a sphere whose
# surface's centre is not a number (nan-sphere); a cylinder of radius 1e300
# (huge-cylinder). keep/ holds each crafted drawing as it was left.
pv_e2e_run(calculated_members.scr)
file(REMOVE ${WORK_DIR}/frame/PvProjectFiles.sha256)
file(MAKE_DIRECTORY ${WORK_DIR}/keep)
foreach(how shared:64 nested:100000 nan-sphere huge-cylinder)
  string(REGEX REPLACE ":.*" "" folder ${how})
  file(COPY ${WORK_DIR}/frame/ DESTINATION ${WORK_DIR}/${folder})
  execute_process(COMMAND ${TEST_MODULE_DIR}/craft_body ${how} ${WORK_DIR}/${folder}/main.dwg COMMAND_ERROR_IS_FATAL ANY)
  file(COPY_FILE ${WORK_DIR}/${folder}/main.dwg ${WORK_DIR}/keep/${folder}.dwg)
endforeach()
file(REMOVE_RECURSE ${WORK_DIR}/frame)
