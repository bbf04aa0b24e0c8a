# Runs one end-to-end case (see CMakeLists.txt): cadhost on a copy of the script in an
# empty folder, with a registry and home folder of its own.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(script_name ${SCRIPT} NAME)
file(COPY ${SCRIPT} DESTINATION ${WORK_DIR})
foreach(fixture IN LISTS FIXTURES)
  file(COPY ${fixture} DESTINATION ${WORK_DIR})
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR}/tmp)
execute_process(
  COMMAND env PV_REGISTRY_DIR=${WORK_DIR}/registry HOME=${WORK_DIR} TMPDIR=${WORK_DIR}/tmp PV_SYSDIR=
          ${CADHOST} --sysdir ${SYSDIR} ${script_name}
  WORKING_DIRECTORY ${WORK_DIR}
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE status)

set(transcript "${out}")
if(NOT err STREQUAL "")
  string(APPEND transcript "--- standard error ---\n${err}")
endif()
# Folders of the build machine read the same everywhere.
string(REPLACE "${WORK_DIR}" "<work>" transcript "${transcript}")
string(REPLACE "${SYSDIR}" "<sysdir>" transcript "${transcript}")
string(APPEND transcript "--- exit status ${status} ---\n")
file(WRITE ${WORK_DIR}/transcript.txt "${transcript}")

set(failed FALSE)
# Compares an actual file with its expected one; prints the differences.
function(compare actual expected)
  if(DEFINED ENV{PV_E2E_UPDATE})
    file(COPY_FILE ${actual} ${expected})
    return()
  endif()
  execute_process(COMMAND diff -u ${expected} ${actual} OUTPUT_VARIABLE differences RESULT_VARIABLE different)
  if(different)
    message("${actual} differs from ${expected}:\n${differences}")
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()

compare(${WORK_DIR}/transcript.txt ${EXPECTED_DIR}/${NAME}.txt)
foreach(output IN LISTS FILES)
  if(NOT EXISTS ${WORK_DIR}/${output})
    message("the run wrote no ${output}")
    set(failed TRUE)
  else()
    compare(${WORK_DIR}/${output} ${EXPECTED_DIR}/${output})
  endif()
endforeach()
if(NOT status EQUAL EXIT_CODE)
  message("exit status ${status}, expected ${EXIT_CODE}")
  set(failed TRUE)
endif()
if(failed)
  message(FATAL_ERROR "e2e case ${NAME} failed")
endif()
