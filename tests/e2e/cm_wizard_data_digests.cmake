# The component manager's and the component wizards' data guarded by the system folder's
# digest list (wizard_digests/, and the stair scripts of damaged_pages/): one bit of the stair's
# tread_rule.xml (N*4 bolts written N*5) and one of the atlas input B1.xml (H 200
# written 300) each refuse what they would bill, naming the file, its digest and the ways
# out; the same B1.xml changed on purpose and accepted by writing the list again makes
# B1-1 of H 300. A B1.xml whose sub type's page rule (PgCalRule) is empty is a damaged
# input, named, even when the list accepts it; a B1-1 stored from such an input before
# is edited unchanged into the base it is. With B1.xml damaged the atlas dialog's list
# names the file in place of B1's codes. A stair whose rule reads SupplementPara.xml is
# made while the table is sound and, with one bit of it changed, refused naming the
# table, not the value its empty answer reaches. The component manager's grid columns
# (RecordType.xml) are on the list too: the sound file takes a typed 20 as the tread
# plates' count, one bit of it keeps the manager shut, naming the file; so are the bills'
# templates: one bit of gjcl.grf refuses that bill, by name. The transcripts of the runs
# are compared with expected/cm_wizard_data_digests.txt.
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

# The installation as shipped again, its own list with it.
function(ship_again)
  file(COPY ${shipped}/ DESTINATION ${data})
  file(COPY ${SYSDIR}/PvSysFiles.sha256 DESTINATION ${system})
endfunction()

ship_again()
change(柱脚节点/B1.xml [[VAL="200"]] [[VAL="300"]])
run_host("one bit of B1.xml: the atlas dialog's list" wizard_digests atlas_list.scr)

# An administrator's stair whose support angles stop one leg width short of either
# stringer, the width read through SupplementPara.xml: accepted by writing the list.
ship_again()
change(楼梯/tread.xml [[PARANAME="AS" PARAVAL="L50*5"/>]] [[PARANAME="AS" PARAVAL="L50*5"/>
    <ELEMENT TYPE="SS_STCTXT" XPOS="20" YPOS="150" TEXT="支承角钢截面"/>
    <ELEMENT TYPE="SS_EDIT" ID="3105" XPOS="110" YPOS="150" PARANAME="AK" PARAVAL="热轧等边角钢 L50*5"/>]])
change(楼梯/tread_rule.xml [[<ITEM VAL="W-20" DEAL="CAL"/>]] [[<ITEM VAL="W-2*K" DEAL="CAL"/>]])
change(楼梯/tread_rule.xml [[<PARA NAME="AS"/>]] [[<PARA NAME="AS"/>
    <PARA NAME="AK"/>
    <PARA NAME="K" ATTR="Supplement" DEAL="QUERYSSP(AK,K1)"/>]])
accept_changes()
run_host("a stair reading SupplementPara.xml" wizard_digests supplement.scr)
change(SupplementPara.xml [[SecTypeID="14" K1="B"]] [[SecTypeID="14" K1="C"]])
run_host("one bit of SupplementPara.xml: the equal angle's K1 written C" wizard_digests supplement_refused.scr)

# The component manager's grid columns: a count typed into the stair's tread row, then
# one bit of RecordType.xml.
ship_again()
run_host("the tread plates typed 20 in 数量" wizard_digests stair_count.scr)
change(RecordType.xml [[RID_CNT]] [[RID_CNU]])
run_host("one bit of RecordType.xml: the steel count's RID_CNT written RID_CNU" wizard_digests grid_refused.scr)

# The bills' templates are on the list too: one bit of the component bill's (its weights
# printed to 2 places instead of 3).
ship_again()
pv_e2e_replace_first(${system}/grf/gjcl.grf "Weight 12 number 3" "Weight 12 number 2")
run_host("one bit of grf/gjcl.grf: the weight printed to 2 places" wizard_digests bills.scr)

pv_e2e_check_transcript(cm_wizard_data_digests)
