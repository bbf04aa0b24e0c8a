# For the script cases on a copy of the system folder (system_copy_case.cmake): the copy's
# digest list damaged in each way a list is found damaged, always made from the
# installation's own list. Expects SYSDIR and `system`.

# Reads the installation's list into `text` and where the line of the file named starts
# into `at`; the case fails when the list names no such file.
macro(pv_e2e_system_list_line name)
  file(READ ${SYSDIR}/PvSysFiles.sha256 text)
  string(FIND "${text}" "  ${name}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no line of ${name} in ${SYSDIR}/PvSysFiles.sha256")
  endif()
  string(SUBSTRING "${text}" 0 ${at} before)
  string(FIND "${before}" "\n" at REVERSE)
  math(EXPR at "${at} + 1")
endmacro()

# How the copy's list is damaged, for the file named:
#   cut      cut short before the file's line, as a copy broken off leaves it: that line,
#            the lines after it (in name order) and the list's own digest are gone;
#   removed  the file's line taken out, the list's own digest left as it was;
#   check    one bit of the list's own digest changed (still a digit of a digest), every
#            file's line whole.
function(pv_e2e_damage_system_list how name)
  pv_e2e_system_list_line(${name})
  if(how STREQUAL "cut")
    string(SUBSTRING "${text}" 0 ${at} text)
  elseif(how STREQUAL "removed")
    string(SUBSTRING "${text}" 0 ${at} head)
    string(SUBSTRING "${text}" ${at} -1 tail)
    string(FIND "${tail}" "\n" end)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${tail}" ${end} -1 tail)
    set(text "${head}${tail}")
  elseif(how STREQUAL "check")
    string(FIND "${text}" "\n# list " at REVERSE)
    if(at EQUAL -1)
      message(FATAL_ERROR "no line of the list's own digest in ${SYSDIR}/PvSysFiles.sha256")
    endif()
    math(EXPR at "${at} + 8")
    string(SUBSTRING "${text}" ${at} 1 digit)
    string(FIND "0123456789abcdef" "${digit}" index)
    string(SUBSTRING "1032547698badcfe" ${index} 1 changed)
    string(SUBSTRING "${text}" 0 ${at} head)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${text}" ${at} -1 tail)
    set(text "${head}${changed}${tail}")
  else()
    message(FATAL_ERROR "no such damage of a list: ${how}")
  endif()
  file(WRITE ${system}/PvSysFiles.sha256 "${text}")
endfunction()
