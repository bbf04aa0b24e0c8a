# For the script cases that gather several program runs into one transcript.

# Appends the run just made (the caller's out, err and status) to the caller's
# transcript under the heading: its output, its error output when any, its exit status.
macro(pv_e2e_append_run heading)
  string(APPEND transcript "${heading}\n${out}")
  if(NOT err STREQUAL "")
    string(APPEND transcript "--- standard error ---\n${err}")
  endif()
  string(APPEND transcript "--- exit status ${status} ---\n")
endmacro()

# Runs cadhost on the system folder with the script, in the case's folder with a
# registry and home of its own, and appends the run to the transcript under the title.
# Expects CADHOST, TEST_MODULE_DIR, WORK_DIR.
function(pv_e2e_host_run title system script)
  execute_process(
    COMMAND env PV_REGISTRY_DIR=${WORK_DIR}/registry HOME=${WORK_DIR} TMPDIR=${WORK_DIR}/tmp PV_SYSDIR=
      PV_CALC_CLOCK=0 PV_MODULE_PATH=${TEST_MODULE_DIR} ${CADHOST} --sysdir ${system} --progress lines ${script}
    WORKING_DIRECTORY ${WORK_DIR} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  pv_e2e_append_run("=== ${title} ===")
  set(transcript "${transcript}" PARENT_SCOPE)
endfunction()

# As pv_e2e_host_run, on a disk that takes no file larger than `limit` bytes: the run
# is killed (the signal of a write past it not ignored) when it writes one; with FULL
# after the limit, the signal is ignored and such a write fails as on a full disk.
function(pv_e2e_host_run_file_limit title system script limit)
  set(signal "")
  if(ARGV4 STREQUAL "FULL")
    set(signal "trap '' XFSZ; ")
  endif()
  execute_process(
    COMMAND sh -c "${signal}\"$@\"; exit $?" sh prlimit --fsize=${limit} --
      env PV_REGISTRY_DIR=${WORK_DIR}/registry HOME=${WORK_DIR} TMPDIR=${WORK_DIR}/tmp PV_SYSDIR=
      PV_CALC_CLOCK=0 PV_MODULE_PATH=${TEST_MODULE_DIR} ${CADHOST} --sysdir ${system} --progress lines ${script}
    WORKING_DIRECTORY ${WORK_DIR} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  pv_e2e_append_run("=== ${title} ===")
  set(transcript "${transcript}" PARENT_SCOPE)
endfunction()

# Appends the names of the files the case's folder `folder` holds to the transcript.
function(pv_e2e_note_folder folder)
  file(GLOB names RELATIVE ${WORK_DIR}/${folder} ${WORK_DIR}/${folder}/*)
  list(SORT names)
  list(JOIN names "\n" lines)
  string(APPEND transcript "--- files in ${folder} ---\n${lines}\n")
  set(transcript "${transcript}" PARENT_SCOPE)
endfunction()

# Writes the transcript (the case's folder written "<work>") and compares it with
# expected/<case>.txt; the case fails on a difference. Expects EXPECTED_DIR, and
# compare.cmake included.
function(pv_e2e_check_transcript case)
  string(REPLACE "${WORK_DIR}" "<work>" text "${transcript}")
  pv_e2e_plain_temp_folder(text)
  # The letters of an atomic write's temporary, which a kill leaves, are random.
  string(REGEX REPLACE "\\.pvtmp\\.[A-Za-z0-9]+" ".pvtmp.XXXXXX" text "${text}")
  file(WRITE ${WORK_DIR}/transcript.txt "${text}")
  set(failed FALSE)
  compare(${WORK_DIR}/transcript.txt ${EXPECTED_DIR}/${case}.txt)
  if(failed)
    message(FATAL_ERROR "e2e case ${case} failed")
  endif()
endfunction()
