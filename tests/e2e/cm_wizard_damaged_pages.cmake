# The custom wizard on an installation whose stair files were damaged after a stair was
# made (damaged_pages/): the page file tread.xml missing, its first ELEMENT without a
# TYPE, its rule file's attribute written Path, the third page of Main.xml written
# <Page, its first page's atlas flag written "yes", the support angle's deal step
# written PARAVALUE in tread_rule.xml, and steps of tread_rule.xml given arguments they
# do not take (a QUERY with two, one without any, a table key misspelt, a SPLIT with one
# on the tread plate's remark). Each damaged file is named with its page and
# place, no stair is made, and the saved stair edited keeps its rows; on the mended
# installation it is edited unchanged into the stair it was. The transcripts of the
# runs, one after another, are compared with expected/cm_wizard_damaged_pages.txt.
#
# Expects CADHOST, TEST_MODULE_DIR, SYSDIR, STEP_DIR, EXPECTED_DIR, WORK_DIR.

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/tmp)
include(${CMAKE_CURRENT_LIST_DIR}/compare.cmake)

# An installation of the case's own, whose stair files each run damages anew.
set(system ${WORK_DIR}/system)
file(COPY ${SYSDIR}/ DESTINATION ${system})
set(shipped ${SYSDIR}/sys16/GjData/楼梯)
set(stair ${system}/sys16/GjData/楼梯)

include(${CMAKE_CURRENT_LIST_DIR}/transcript_runs.cmake)
set(transcript "")
function(run_host title script)
  pv_e2e_host_run("${title}" ${system} ${STEP_DIR}/${script})
  set(transcript "${transcript}" PARENT_SCOPE)
endfunction()

# Replaces the first occurrence of the text in the stair's file.
function(damage file text replacement)
  file(READ ${stair}/${file} content)
  string(FIND "${content}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} holds no ${text}")
  endif()
  string(LENGTH "${text}" length)
  string(SUBSTRING "${content}" 0 ${at} before)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${content}" ${after} -1 rest)
  file(WRITE ${stair}/${file} "${before}${replacement}${rest}")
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

file(COPY ${shipped}/ DESTINATION ${stair})
run_host("the installation mended" mended.scr)

pv_e2e_check_transcript(cm_wizard_damaged_pages)
