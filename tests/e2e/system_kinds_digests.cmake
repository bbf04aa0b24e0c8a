# The component kinds guarded by the system folder's digest list (system_kinds/): a project
# holding the main beam GL-1, the default stair and the column base B1-1 is made on the
# installation as shipped. Then one bit of ComponentType.xml in the stair's class id, one
# in the column base's class line, and one of PvSteelSysAtt.xml each keep the component
# manager shut, naming the file, and "gcl" refuses; the report program bills GL-1
# 220.200 kg, the stair 585.813 kg and B1-1 11.304 kg on each, and the result file and
# the attribute store stay as they were saved. Shipped again, "gcl" over everything
# calculates, the manager's tree holds one stair kind and the bills are the same. The
# transcripts of the runs, each with the weights its bills hold, are compared with
# expected/system_kinds_digests.txt.
#
# Expects CADHOST, TEST_MODULE_DIR, SYSDIR, EXPECTED_DIR, WORK_DIR.

include(${CMAKE_CURRENT_LIST_DIR}/system_kinds_project.cmake)

# Each damage, made to the installation's own file and taken back after its run.
function(refused_with title file text replacement)
  pv_e2e_replace_first(${system}/${file} "${text}" "${replacement}")
  pv_e2e_bills_run("${title}" system_kinds/refused.scr)
  pv_e2e_note_kinds_kept()
  file(COPY_FILE ${SYSDIR}/${file} ${system}/${file})
  set(transcript "${transcript}" PARENT_SCOPE)
endfunction()

refused_with("one bit of ComponentType.xml: the stair's class id {4ed285d9 written {4ed285d8"
  ComponentType.xml [[<Class name="楼梯" guid="{4ed285d9]] [[<Class name="楼梯" guid="{4ed285d8]])
refused_with("one bit of ComponentType.xml: the column base's class id {71b997bf written {71b997be"
  ComponentType.xml [[<Class name="柱脚节点" guid="{71b997bf]] [[<Class name="柱脚节点" guid="{71b997be]])
refused_with("one bit of PvSteelSysAtt.xml: the column base's MainColor 3 written 2"
  PvSteelSysAtt.xml [[nodename="柱脚节点" nodeindex="3" itemname="" MainColor="3"]]
  [[nodename="柱脚节点" nodeindex="3" itemname="" MainColor="2"]])

pv_e2e_bills_run("the installation as shipped again" system_kinds/shipped.scr)

pv_e2e_check_transcript(system_kinds_digests)
