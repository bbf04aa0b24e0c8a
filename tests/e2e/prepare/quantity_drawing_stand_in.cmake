# The calculated frame with both back-ups (prepare/quantity_result_backups.cmake), then
# one bit of its drawing changed as a failing disk changes it. keep/ holds the damaged
# drawing too.
include(${PREPARE_DIR}/quantity_result_backups.cmake)
# The lowest bit of the drawing's 200th byte, written back in octal as printf takes it.
set(drawing ${WORK_DIR}/frame/main.dwg)
set(offset 200)
file(READ ${drawing} byte OFFSET ${offset} LIMIT 1 HEX)
math(EXPR value "(0x${byte}) ^ 1")
math(EXPR high "${value} / 64")
math(EXPR middle "(${value} / 8) % 8")
math(EXPR low "${value} % 8")
execute_process(COMMAND sh -c "printf '\\${high}${middle}${low}' | dd of='${drawing}' bs=1 seek=${offset} conv=notrunc status=none"
  COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${drawing} ${WORK_DIR}/keep/bad.dwg)
