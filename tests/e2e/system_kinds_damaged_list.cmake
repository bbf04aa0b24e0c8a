# The component kinds under a damaged digest list of the system folder (system_kinds/):
# the project of system_kinds/make.scr made on the installation as shipped, and a copy
# of it as a second project. Then, for each case of the table, the list damaged as it is
# found (cut short before a kind file's line as a copy broken off leaves it, that line
# removed, or the list's own digest changed) and a kind file changed by one bit: one of
# the stair's class id (which split the stair kind and billed the stair twice), of the
# column base's (which lost B1-1 from the bills) or of the column base's colour in the
# system attribute tree. In each, the open says that the list cannot vouch for the kind
# file, the component manager and "gcl" refuse by name, the report program bills GL-1
# 220.200 kg, B1-1 11.304 kg and the stair 585.813 kg, the result file and the attribute
# store stay as saved, and the second project opened hears of the list too. With the
# shipped files back, "gcl" over everything bills what the sound project billed. The
# transcripts of the runs are compared with expected/system_kinds_damaged_list.txt.
#
# Expects CADHOST, TEST_MODULE_DIR, SYSDIR, EXPECTED_DIR, WORK_DIR.

include(${CMAKE_CURRENT_LIST_DIR}/system_kinds_project.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/system_list_damage.cmake)
file(COPY ${WORK_DIR}/kinds/ DESTINATION ${WORK_DIR}/second)
file(COPY_FILE ${WORK_DIR}/bills/工程量汇总表.txt ${WORK_DIR}/sound_bills.txt)

# The kind files' one-bit changes, by name: what is changed, the file, its text and
# what that text is written.
set(stair_id "the stair's class id" ComponentType.xml [[<Class name="楼梯" guid="{4ed285d9]]
  [[<Class name="楼梯" guid="{4ed285d8]])
set(base_id "the column base's class id" ComponentType.xml [[<Class name="柱脚节点" guid="{71b997bf]]
  [[<Class name="柱脚节点" guid="{71b997be]])
set(base_colour "the column base's colour" PvSteelSysAtt.xml
  [[nodename="柱脚节点" nodeindex="3" itemname="" MainColor="3"]]
  [[nodename="柱脚节点" nodeindex="3" itemname="" MainColor="2"]])
# How the list is damaged (system_list_damage.cmake), as the headings say it.
set(heading_cut "the list cut before the line of")
set(heading_removed "the list without the line of")
set(heading_check "the list's own digest changed, its line of")

# The cases: how the list is damaged, and which change is made.
foreach(case IN ITEMS "cut stair_id" "removed stair_id" "check stair_id" "removed base_id" "cut base_colour"
                      "removed base_colour" "check base_colour")
  string(REPLACE " " ";" case "${case}")
  list(GET case 0 how)
  list(GET case 1 change)
  list(GET ${change} 0 what)
  list(GET ${change} 1 file)
  list(GET ${change} 2 text)
  list(GET ${change} 3 replacement)
  pv_e2e_damage_system_list(${how} ${file})
  pv_e2e_replace_first(${system}/${file} "${text}" "${replacement}")
  pv_e2e_bills_run("${heading_${how}} ${file}; one bit of ${what}" system_kinds/damaged_list.scr)
  pv_e2e_note_kinds_kept()
  file(COPY_FILE ${SYSDIR}/${file} ${system}/${file})
  file(COPY_FILE ${SYSDIR}/PvSysFiles.sha256 ${system}/PvSysFiles.sha256)
endforeach()

pv_e2e_bills_run("the installation as shipped again" system_kinds/shipped.scr)
pv_e2e_note_same_file(bills/工程量汇总表.txt sound_bills.txt)

pv_e2e_check_transcript(system_kinds_damaged_list)
