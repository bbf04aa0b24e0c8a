# A restore takes into a project only the system files the system folder's digest list
# vouches for (system_restore/): the project of system_kinds/make.scr, made on the
# installation as shipped; then the list cut short before the line of the system's rules
# (as a copy broken off leaves it) and those rules changed so that they no longer
# calculate a main beam's weight: "恢复默认" of the item settings names the file and
# changes nothing, the project's rules still calculate it, and "gcl" bills GL-1
# 220.200 kg, the stair 585.813 kg and B1-1 11.304 kg. With the list cut before the
# catalogue's line (the option lists' line goes with it), "恢复默认" of the node rules and
# of the bill options name the option lists, and a project of data version 15, whose
# catalogue would be upgraded from the system's, does not open, naming the catalogue; it
# opens and bills on the installation as shipped. The transcripts of the runs are
# compared with expected/system_restore_digests.txt.
#
# Expects CADHOST, TEST_MODULE_DIR, SYSDIR, EXPECTED_DIR, WORK_DIR.

include(${CMAKE_CURRENT_LIST_DIR}/system_kinds_project.cmake)
# The same project as one of data version 15 (its digest list dropped with it, as such a
# project kept none).
file(COPY ${WORK_DIR}/kinds/ DESTINATION ${WORK_DIR}/v15)
file(REMOVE ${WORK_DIR}/v15/PvProjectFiles.sha256)
pv_e2e_replace_first(${WORK_DIR}/v15/kinds.pvs [[Version="16"]] [[Version="15"]])

include(${CMAKE_CURRENT_LIST_DIR}/system_list_damage.cmake)

# The list cut before the line of rule/SysDefRule.xml, and the main beam's weight no
# longer calculated by the system's rules.
pv_e2e_damage_system_list(cut rule/SysDefRule.xml)
pv_e2e_replace_first(${system}/rule/SysDefRule.xml [[路径="钢结构\梁\主梁">
			<项目 名称="重量" 计算="1"/>]] [[路径="钢结构\梁\主梁">
			<项目 名称="重量" 计算="0"/>]])
pv_e2e_bills_run("the list cut before the system's rules, the rules changed: the item settings' restore"
  system_restore/restore.scr)
# The project's own rules still calculate the main beams' weight.
file(READ ${WORK_DIR}/kinds/SysDefRule.xml rules)
string(REGEX MATCH [[路径="钢结构\\梁\\主梁">[^<]*<项目 名称="重量"[^>]*>]] item "${rules}")
string(REGEX REPLACE "[\n\t]+" " " item "${item}")
string(APPEND transcript "--- the project's rules: ${item} ---\n")

# The list cut before the line of SectionFile.sf: the default option lists' line, which
# comes after it, is gone too.
pv_e2e_damage_system_list(cut SectionFile.sf)
pv_e2e_bills_run("the list cut before the catalogue: the node rules' and the bill options' restore"
  system_restore/options.scr)
pv_e2e_bills_run("the same: a project of data version 15" system_restore/upgrade.scr)

file(COPY_FILE ${SYSDIR}/PvSysFiles.sha256 ${system}/PvSysFiles.sha256)
file(COPY_FILE ${SYSDIR}/rule/SysDefRule.xml ${system}/rule/SysDefRule.xml)
pv_e2e_bills_run("the installation as shipped again: the project of data version 15" system_restore/upgraded.scr)

pv_e2e_check_transcript(system_restore_digests)
