# The calculated frame with column bases (their plates and bolts file solids), then the
# byte count of the first solid filed in its drawing set to 4 294 906 255, far more than
# the file holds, as a damaged disk or a hostile file may state it. keep/ holds the
# damaged drawing and the back-ups as they were left.
pv_e2e_run(calculated_members.scr)
file(READ ${PREPARE_DIR}/../edits/bases.scr bases)
file(WRITE ${WORK_DIR}/bases.scr "PRJOPEN\nframe/frame.pvs\n${bases}PRJCLOSE\nQUIT\n")
pv_e2e_run(${WORK_DIR}/bases.scr)
set(drawing ${WORK_DIR}/frame/main.dwg)
# A solid's bytes start with the kernel's header, in blocks each behind its type (07) and
# eight bytes of size; the count is the UInt32 ahead of the first block: its type (0E),
# then four bytes.
file(READ ${drawing} hex HEX)
string(HEX "\nOpen CASCADE Topology V" header)
string(FIND "${hex}" "${header}" at)
math(EXPR odd "${at} % 2")
if(at LESS 0 OR odd)
  message(FATAL_ERROR "e2e case ${NAME}: main.dwg holds no solid's bytes")
endif()
math(EXPR count_at "${at} / 2 - 13")
math(EXPR tag_at "${count_at} - 1")
file(READ ${drawing} tag OFFSET ${tag_at} LIMIT 1 HEX)
if(NOT tag STREQUAL "0e")
  message(FATAL_ERROR "e2e case ${NAME}: no solid's byte count ahead of its bytes in main.dwg")
endif()
execute_process(COMMAND sh -c "printf '\\217\\021\\377\\377' | dd of='${drawing}' bs=1 seek=${count_at} conv=notrunc status=none"
  COMMAND_ERROR_IS_FATAL ANY)
file(MAKE_DIRECTORY ${WORK_DIR}/keep)
file(COPY_FILE ${drawing} ${WORK_DIR}/keep/bad.dwg)
foreach(backup main_back_op.dwgbak main_back_cl.dwgbak)
  file(COPY_FILE ${WORK_DIR}/frame/${backup} ${WORK_DIR}/keep/${backup})
endforeach()
