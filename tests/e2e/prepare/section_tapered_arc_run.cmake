# GL-1 names a tapered size (the library has it) while its straight and arc beams are
# HN300*150, as an edit of the attribute store outside the member panel leaves it; such
# a project kept no digests.
include(${CMAKE_CURRENT_LIST_DIR}/component_size.cmake)
pv_e2e_run(section_tapered_arc_run.scr)
pv_e2e_set_component_attribute(${WORK_DIR}/arcrun/PvAttribStore.xml GL-1 截面类型 热轧H型钢（窄翼缘） H型变截面等腰)
pv_e2e_set_component_size(${WORK_DIR}/arcrun/PvAttribStore.xml GL-1 HN300*150 "H(600~300)*200*8*12")
file(REMOVE ${WORK_DIR}/arcrun/PvProjectFiles.sha256)
