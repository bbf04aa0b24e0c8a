# The calculated frame without its digest list, copied into a folder for each way the
# first member's body of its drawing is crafted to pass the read (craft_body) with a shape
# whose meshing the kernel would spend minutes and gigabytes on: a cone of radius 1e-3
# and height 1e10 (needle-cone), a torus whose minor radius is 1e10 (fat-torus), a cone
# of radius 1 and height 100 000 (long-cone), a sphere's fine mesh placed 4 096 times
# (placed-mesh). keep/ holds each crafted drawing as it was left.
pv_e2e_run(calculated_members.scr)
file(REMOVE ${WORK_DIR}/frame/PvProjectFiles.sha256)
file(MAKE_DIRECTORY ${WORK_DIR}/keep)
foreach(how needle-cone fat-torus long-cone placed-mesh:4096)
  string(REGEX REPLACE ":.*" "" folder ${how})
  file(COPY ${WORK_DIR}/frame/ DESTINATION ${WORK_DIR}/${folder})
  execute_process(COMMAND ${TEST_MODULE_DIR}/craft_body ${how} ${WORK_DIR}/${folder}/main.dwg COMMAND_ERROR_IS_FATAL ANY)
  file(COPY_FILE ${WORK_DIR}/${folder}/main.dwg ${WORK_DIR}/keep/${folder}.dwg)
endforeach()
file(REMOVE_RECURSE ${WORK_DIR}/frame)
