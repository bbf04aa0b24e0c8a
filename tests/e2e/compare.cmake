# Compares an actual file with its expected one; prints the differences and sets
# failed in the caller. PV_E2E_UPDATE in the environment copies the actual file over
# the expected one instead (its folder made when missing).
function(compare actual expected)
  if(DEFINED ENV{PV_E2E_UPDATE})
    get_filename_component(folder ${expected} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${actual} ${expected})
    return()
  endif()
  execute_process(COMMAND diff -u ${expected} ${actual} OUTPUT_VARIABLE differences RESULT_VARIABLE different)
  if(different)
    message("${actual} differs from ${expected}:\n${differences}")
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()

# The process's own temporary folder is named after the host, the process and a random
# part: the named variable's text calls it "pvtemp.<process>" instead.
function(pv_e2e_plain_temp_folder pv_variable)
  string(REGEX REPLACE "pvtemp\\.[^/\n]+\\.[0-9]+\\.[A-Za-z0-9]+" "pvtemp.<process>" pv_plain "${${pv_variable}}")
  set(${pv_variable} "${pv_plain}" PARENT_SCOPE)
endfunction()
