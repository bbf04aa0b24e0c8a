# The calculated frame (its result file kept in keep/), then cadhost pointed at a copy
# of the system folder without the file the case's name ends with (links to the
# files of the folder, so the copy costs nothing).
pv_e2e_run(calculated_members.scr)
file(MAKE_DIRECTORY ${WORK_DIR}/keep)
file(COPY_FILE ${WORK_DIR}/frame/result.gr ${WORK_DIR}/keep/good.gr)
execute_process(COMMAND cp -rs ${SYSDIR} ${WORK_DIR}/sys COMMAND_ERROR_IS_FATAL ANY)
if(NAME MATCHES "component_types$")
  file(REMOVE ${WORK_DIR}/sys/ComponentType.xml)
else()
  file(REMOVE ${WORK_DIR}/sys/PvSteelSysAtt.xml)
endif()
pv_e2e_use_sysdir(${WORK_DIR}/sys)
