# The calculated frame, then cadhost pointed at a copy
# of the system folder (links to its files) whose digest list lost one bit in the
# digest of ComponentType.xml: the files it names are whole, the list fails its own
# check and disputes ComponentType.xml.
pv_e2e_run(calculated_members.scr)
pv_e2e_own_system_file(PvSysFiles.sha256 list)
file(READ ${list} text)
string(REGEX MATCH "\n[0-9a-f]+  ComponentType\\.xml\n" line "${text}")
string(FIND "${text}" "${line}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no line of ComponentType.xml in ${list}")
endif()
# The digest's first digit, one bit changed so that it is still a digit of a digest.
string(SUBSTRING "${line}" 1 1 digit)
string(FIND "0123456789abcdef" "${digit}" index)
string(SUBSTRING "1032547698ecbedb" ${index} 1 changed)
math(EXPR offset "${at} + 1")
pv_e2e_put_byte(${list} ${offset} ${changed})
pv_e2e_use_sysdir(${WORK_DIR}/sys)
