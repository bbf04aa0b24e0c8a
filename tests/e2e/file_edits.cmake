# For the script cases that change files of an installation between runs. Expects nothing.

# Replaces the first occurrence of the text in the file; the case fails when the file
# holds no such text.
function(pv_e2e_replace_first path text replacement)
  file(READ ${path} content)
  string(FIND "${content}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${path} holds no ${text}")
  endif()
  string(LENGTH "${text}" length)
  string(SUBSTRING "${content}" 0 ${at} before)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${content}" ${after} -1 rest)
  file(WRITE ${path} "${before}${replacement}${rest}")
endfunction()
