# The secondary beam's component CL-1 names a size its catalogue lacks (HN250*124), as
# a project of an older version could hold, which kept no digests.
include(${CMAKE_CURRENT_LIST_DIR}/component_size.cmake)
pv_e2e_run(section_missing_size.scr)
pv_e2e_set_component_size(${WORK_DIR}/old/PvAttribStore.xml CL-1 HN250*125 HN250*124)
file(REMOVE ${WORK_DIR}/old/PvProjectFiles.sha256)
