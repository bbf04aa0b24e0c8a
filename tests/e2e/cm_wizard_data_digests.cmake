# The component wizards' data guarded by the system folder's digest list
# (wizard_digests/, and the stair scripts of damaged_pages/): one bit of the stair's
# tread_rule.xml (N*4 bolts written N*5) and one of the atlas input B1.xml (H 200
# written 300) each refuse what they would bill, naming the file, its digest and the ways
# out; the same B1.xml changed on purpose and accepted by writing the list again makes
# B1-1 of H 300. A B1.xml whose sub type's page rule (PgCalRule) is empty is a damaged
# input, named, even when the list accepts it; a B1-1 stored from such an input before
# is edited unchanged into the base it is. The transcripts of the runs are compared
# with expected/cm_wizard_data_digests.txt.
#
# Expects CADHOST, TEST_MODULE_DIR, SYSDIR, PVSYSDATA, EXPECTED_DIR, WORK_DIR.

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/tmp)
include(${CMAKE_CURRENT_LIST_DIR}/compare.cmake)

set(system ${WORK_DIR}/system)
file(COPY ${SYSDIR}/ DESTINATION ${system})
set(shipped ${SYSDIR}/sys16/GjData)
set(data ${system}/sys16/GjData)

include(${CMAKE_CURRENT_LIST_DIR}/transcript_runs.cmake)
set(transcript "")
function(run_host title folder script)
  pv_e2e_host_run("${title}" ${system} ${CMAKE_CURRENT_LIST_DIR}/${folder}/${script})
  set(transcript "${transcript}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/file_edits.cmake)
function(change file text replacement)
  pv_e2e_replace_first(${data}/${file} "${text}" "${replacement}")
endfunction()

# The supported way to accept a change made on purpose.
function(accept_changes)
  execute_process(COMMAND ${PVSYSDATA} digests ${system} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

run_host("the stair made as shipped" damaged_pages make.scr)

change(楼梯/tread_rule.xml [[N*4]] [[N*5]])
run_host("one bit of tread_rule.xml: N*4 bolts written N*5" damaged_pages rule.scr)
file(COPY ${shipped}/楼梯/ DESTINATION ${data}/楼梯)

change(柱脚节点/B1.xml [[VAL="200"]] [[VAL="300"]])
run_host("one bit of B1.xml: H 200 written 300" wizard_digests atlas.scr)
accept_changes()
run_host("the same B1.xml accepted by writing the list again" wizard_digests atlas_made.scr)

file(COPY ${shipped}/柱脚节点/ DESTINATION ${data}/柱脚节点)
change(柱脚节点/B1.xml [[NAME="PgCalRule" VAL="B1rule.xml"]] [[NAME="PgCalRule" VAL=""]])
accept_changes()
run_host("B1.xml whose page rule is empty, accepted by the list" wizard_digests atlas.scr)
run_host("the stored B1-1 of H 300 edited unchanged" wizard_digests atlas_edited.scr)

pv_e2e_check_transcript(cm_wizard_data_digests)
