# A project whose frame GJ1 has one span (the 18 m outline a new span starts from) with a
# type-1 mezzanine H 1500, D "05000,04000", then its userdef.dat changed as an older
# program, or another, could have left it: H -1500 (the sign bit of the double set) and
# D "15000,-4000" (the same number of bytes).
pv_e2e_run(hub_mezzanine_settings.scr)
set(file ${WORK_DIR}/mezz/userdef.dat)
file(READ ${file} hex HEX)
# 1500.0, little-endian.
string(FIND "${hex}" "0000000000709740" h_at)
string(HEX "05000,04000" bays)
string(FIND "${hex}" "${bays}" bays_at)
math(EXPR odd "(${h_at} % 2) + (${bays_at} % 2)")
if(h_at LESS 0 OR bays_at LESS 0 OR odd)
  message(FATAL_ERROR "e2e case ${NAME}: the mezzanine is not in ${file}")
endif()
math(EXPR sign_at "${h_at} / 2 + 7")
execute_process(COMMAND sh -c "printf '\\300' | dd of='${file}' bs=1 seek=${sign_at} conv=notrunc status=none"
  COMMAND_ERROR_IS_FATAL ANY)
math(EXPR bays_at "${bays_at} / 2")
pv_e2e_put_byte(${file} ${bays_at} "15000,-4000")
