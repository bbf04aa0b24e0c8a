# The custom wizard on an installation whose stair files were damaged after a stair was
# made (damaged_pages/): the page file tread.xml missing, its first ELEMENT without a
# TYPE, its rule file's attribute written Path, the third page of Main.xml written
# <Page, its first page's atlas flag written "yes", the support angle's deal step
# written PARAVALUE in tread_rule.xml, and steps of tread_rule.xml given arguments they
# do not take (a QUERY with two, one without any, a table key misspelt, a SPLIT with one
# on the tread plate's remark), QUERY items on a text that is no code of their table
# (none, "", a word, a code past the table). Each damaged file is named with its page and
# place, no stair is made, and the saved stair edited keeps its rows; on the mended
# installation it is edited unchanged into the stair it was. The transcripts of the
# runs, one after another, are compared with expected/cm_wizard_damaged_pages.txt.
#
# Expects CADHOST, TEST_MODULE_DIR, SYSDIR, STEP_DIR, PVSYSDATA, EXPECTED_DIR, WORK_DIR.

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/tmp)
include(${CMAKE_CURRENT_LIST_DIR}/compare.cmake)

# An installation of the case's own, whose stair files each run damages anew; its digest
# list is written again before each run, as an administrator accepts a change, so that
# each damage reaches the reader that names it (the list's refusal is the case of
# cm_wizard_data_digests).
set(system ${WORK_DIR}/system)
file(COPY ${SYSDIR}/ DESTINATION ${system})
set(shipped ${SYSDIR}/sys16/GjData/楼梯)
set(stair ${system}/sys16/GjData/楼梯)

include(${CMAKE_CURRENT_LIST_DIR}/transcript_runs.cmake)
set(transcript "")
function(run_host title script)
  execute_process(COMMAND ${PVSYSDATA} digests ${system} COMMAND_ERROR_IS_FATAL ANY)
  pv_e2e_host_run("${title}" ${system} ${STEP_DIR}/${script})
  set(transcript "${transcript}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/file_edits.cmake)
function(damage file text replacement)
  pv_e2e_replace_first(${stair}/${file} "${text}" "${replacement}")
endfunction()

run_host("the stair made as shipped" make.scr)

file(REMOVE ${stair}/tread.xml)
run_host("tread.xml missing" pages.scr)

file(COPY ${shipped}/ DESTINATION ${stair})
damage(tread.xml [[<ELEMENT TYPE="SS_GRPBOX" ]] "<ELEMENT ")
run_host("the first ELEMENT of tread.xml without TYPE" pages.scr)

file(COPY ${shipped}/ DESTINATION ${stair})
damage(tread.xml [[PATH="tread_rule.xml"]] [[Path="tread_rule.xml"]])
run_host("the rule file of tread.xml written Path" pages.scr)

file(COPY ${shipped}/ DESTINATION ${stair})
damage(Main.xml [[<PAGE NAME="栏杆"]] [[<Page NAME="栏杆"]])
run_host("the third page of Main.xml written <Page" pages.scr)

file(COPY ${shipped}/ DESTINATION ${stair})
damage(Main.xml [[RECVLIBDATA="0"]] [[RECVLIBDATA="yes"]])
run_host("the first page's atlas flag in Main.xml written yes" pages.scr)

file(COPY ${shipped}/ DESTINATION ${stair})
damage(tread_rule.xml [[<ITEM VAL="AS" DEAL="PARAVAL"/>]] [[<ITEM VAL="AS" DEAL="PARAVALUE"/>]])
run_host("the support angle's deal step written PARAVALUE" rule.scr)

file(COPY ${shipped}/ DESTINATION ${stair})
damage(tread_rule.xml [[<ITEM VAL="踏步板"/>]] [[<ITEM VAL="TB" DEAL="SPLIT$*"/>]])
damage(tread_rule.xml [[<ITEM VAL="W-20" DEAL="CAL"/>
    <ITEM VAL="1" DEAL="QUERY$material"/>]] [[<ITEM VAL="W-20" DEAL="CAL"/>
    <ITEM VAL="1" DEAL="QUERY$materail"/>]])
damage(tread_rule.xml [[DEAL="QUERY$bolttype"]] [[DEAL="QUERY$bolttype$2"]])
damage(tread_rule.xml [[DEAL="QUERY$boltgrade"]] [[DEAL="QUERY"]])
run_host("steps of tread_rule.xml given arguments they do not take" rule.scr)

# QUERY items whose text is no code of their table: none, a word, the empty text, past
# the table.
file(COPY ${shipped}/ DESTINATION ${stair})
damage(tread_rule.xml [[<ITEM VAL="2" DEAL="QUERY$bolttype"/>]] [[<ITEM VAL="22" DEAL="QUERY$bolttype"/>]])
damage(tread_rule.xml [[<ITEM VAL="1" DEAL="QUERY$boltgrade"/>]] [[<ITEM DEAL="QUERY$boltgrade"/>]])
damage(tread_rule.xml [[<ITEM VAL="1" DEAL="QUERY$material"/>]] [[<ITEM VAL="" DEAL="QUERY$material"/>]])
damage(tread_rule.xml [[<ITEM VAL="1" DEAL="QUERY$material"/>]] [[<ITEM VAL="two" DEAL="QUERY$material"/>]])
run_host("QUERY items of tread_rule.xml whose text is no code" rule.scr)

file(COPY ${shipped}/ DESTINATION ${stair})
run_host("the installation mended" mended.scr)

pv_e2e_check_transcript(cm_wizard_damaged_pages)
