# A system folder without its digest list (system_kinds/, system_list_missing/): the
# project of system_kinds/make.scr made on the installation as shipped, and a copy of it
# as a second project. Then the list removed and a kind file changed by one bit: the
# stair's class id (which split the stair kind and billed the stair twice) or the column
# base's (which lost B1-1 from the bills). In each, the open says that the folder holds no
# list and which kind files are not read, the component manager and "gcl" refuse them by
# name, the report program bills GL-1 220.200 kg, B1-1 11.304 kg and the stair 585.813 kg,
# the result file and the attribute store stay as saved, and the second project opened
# hears of it too. Without the list, and with GL-1's size in the template's attribute
# store changed, PRJNEW makes no project, naming the starting files and the list, and
# "恢复默认" of the node rules and the bill options names the option lists and changes
# nothing. With the shipped files and list back, "gcl" over everything bills what the
# sound project billed.
# The transcripts of the runs are compared with expected/system_list_missing.txt.
#
# Expects CADHOST, TEST_MODULE_DIR, SYSDIR, EXPECTED_DIR, WORK_DIR.

include(${CMAKE_CURRENT_LIST_DIR}/system_kinds_project.cmake)
file(COPY ${WORK_DIR}/kinds/ DESTINATION ${WORK_DIR}/second)
file(COPY_FILE ${WORK_DIR}/bills/工程量汇总表.txt ${WORK_DIR}/sound_bills.txt)

# The one-bit changes of the component types, by name: what is changed, its text and
# what that text is written.
set(stair_id "the stair's class id" [[<Class name="楼梯" guid="{4ed285d9]] [[<Class name="楼梯" guid="{4ed285d8]])
set(base_id "the column base's class id" [[<Class name="柱脚节点" guid="{71b997bf]]
  [[<Class name="柱脚节点" guid="{71b997be]])

foreach(change stair_id base_id)
  list(GET ${change} 0 what)
  list(GET ${change} 1 text)
  list(GET ${change} 2 replacement)
  file(REMOVE ${system}/PvSysFiles.sha256)
  pv_e2e_replace_first(${system}/ComponentType.xml "${text}" "${replacement}")
  pv_e2e_bills_run("the list removed; one bit of ${what}" system_kinds/damaged_list.scr)
  pv_e2e_note_kinds_kept()
  file(COPY_FILE ${SYSDIR}/ComponentType.xml ${system}/ComponentType.xml)
endforeach()

# GL-1 of HN350*175 in the template's store would bill it 296.400 kg.
pv_e2e_replace_first(${system}/PvAttribStore.xml "AM_SectSize@截面规格@HN300*150" "AM_SectSize@截面规格@HN350*175")
pv_e2e_host_run("the list removed; GL-1 of HN350*175 in the template's attribute store" ${system}
  ${CMAKE_CURRENT_LIST_DIR}/system_list_missing/new.scr)
pv_e2e_note_folder(hall)
file(COPY_FILE ${SYSDIR}/PvAttribStore.xml ${system}/PvAttribStore.xml)
# Nor does a restore take the system's option lists into the project.
pv_e2e_bills_run("the list removed: the node rules' and the bill options' restore" system_restore/options.scr)
file(COPY_FILE ${SYSDIR}/PvSysFiles.sha256 ${system}/PvSysFiles.sha256)

pv_e2e_bills_run("the installation as shipped again" system_kinds/shipped.scr)
pv_e2e_note_same_file(bills/工程量汇总表.txt sound_bills.txt)

pv_e2e_check_transcript(system_list_missing)
