# A project whose members carry older sections than their components name, as a project
# saved before a component's change reached its members, or one whose attribute store
# was changed outside the member panel, holds: GL-1 now names HN400*200 (the catalogue
# has it), CL-1 HN250*124 (the catalogue lacks it). Such a project kept no digests.
include(${CMAKE_CURRENT_LIST_DIR}/component_size.cmake)
pv_e2e_run(section_member_out_of_step.scr)
pv_e2e_set_component_size(${WORK_DIR}/old/PvAttribStore.xml GL-1 HN300*150 HN400*200)
pv_e2e_set_component_size(${WORK_DIR}/old/PvAttribStore.xml CL-1 HN250*125 HN250*124)
file(REMOVE ${WORK_DIR}/old/PvProjectFiles.sha256)
