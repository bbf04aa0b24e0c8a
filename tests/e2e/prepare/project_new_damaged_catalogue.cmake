# cadhost pointed at a copy of the system folder (links to its files) whose section
# catalogue lost one bit as a failing disk changes it: the weight per metre of HN300*150
# reads 38.7 in place of 36.7 (one bit of the second byte from the top of its double),
# which still reads as a catalogue.
pv_e2e_own_system_file(SectionFile.sf catalogue)
file(READ ${catalogue} bytes HEX)
# The size's name, then its weight's key "g" (a one-byte length, then the letter) and
# the eight bytes of its double, lowest first: 36.7 is 9a 99 99 99 99 59 42 40.
string(FIND "${bytes}" "484e3330302a313530" name)
string(SUBSTRING "${bytes}" ${name} -1 rest)
string(FIND "${rest}" "01679a99999999594240" weight)
if(name EQUAL -1 OR weight EQUAL -1)
  message(FATAL_ERROR "no weight of 36.7 after HN300*150 in ${catalogue}")
endif()
math(EXPR offset "(${name} + ${weight}) / 2 + 2 + 6")
pv_e2e_put_byte(${catalogue} ${offset} C)
pv_e2e_use_sysdir(${WORK_DIR}/sys)
