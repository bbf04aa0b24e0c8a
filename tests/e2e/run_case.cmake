# Runs one end-to-end case (see CMakeLists.txt): cadhost on a copy of the script in an
# empty folder, with a registry and home folder of its own; the test modules its system
# folder lists are found through the module path.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(script_name ${SCRIPT} NAME)
file(COPY ${SCRIPT} DESTINATION ${WORK_DIR})
foreach(fixture IN LISTS FIXTURES)
  file(COPY ${fixture} DESTINATION ${WORK_DIR})
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR}/tmp)
# The calculation clock stands still, so a transcript shows the same elapsed time each run;
# every progress text is a line of the transcript, however long the run takes. A case may
# add variables of its own (ENV "NAME=value").
# A case that checks for leaks (LEAK_CHECKER, the plain build's standalone leak checker)
# runs cadhost, and what it starts, with the checker preloaded: a leak at exit is a
# report on standard error, which the transcript holds.
set(leak_check)
if(LEAK_CHECKER)
  set(leak_check LD_PRELOAD=${LEAK_CHECKER} LSAN_OPTIONS=suppressions=${LEAK_SUPPRESSIONS}:print_suppressions=0)
endif()
set(cadhost_command env PV_REGISTRY_DIR=${WORK_DIR}/registry HOME=${WORK_DIR} TMPDIR=${WORK_DIR}/tmp PV_SYSDIR=
    PV_CALC_CLOCK=0 PV_MODULE_PATH=${TEST_MODULE_DIR} ${leak_check} ${CASE_ENV} ${CADHOST} --sysdir ${SYSDIR}
    --progress lines)

# For PREPARE scripts: runs cadhost on a script of prepare/ (or one the script wrote, named
# by its whole path) in the case's folder; the case fails unless it runs to its end.
function(pv_e2e_run prepare_script)
  if(NOT IS_ABSOLUTE ${prepare_script})
    set(prepare_script ${PREPARE_DIR}/${prepare_script})
  endif()
  execute_process(COMMAND ${cadhost_command} ${prepare_script}
    WORKING_DIRECTORY ${WORK_DIR} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "e2e case ${NAME}: preparing with ${prepare_script} failed (${status}):\n${out}${err}")
  endif()
endfunction()
# For PREPARE scripts: a copy of the system folder in sys/ (links to its files) in which
# the file named by its path there is a copy of its own, for the script to change; its
# path goes to the variable named `path`. Call pv_e2e_use_sysdir(${WORK_DIR}/sys) after.
function(pv_e2e_own_system_file name path)
  if(NOT EXISTS ${WORK_DIR}/sys)
    execute_process(COMMAND cp -rs ${SYSDIR} ${WORK_DIR}/sys COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(REMOVE ${WORK_DIR}/sys/${name})
  file(COPY_FILE ${SYSDIR}/${name} ${WORK_DIR}/sys/${name})
  set(${path} ${WORK_DIR}/sys/${name} PARENT_SCOPE)
endfunction()
# For PREPARE scripts: the digest list of the system folder in sys/ written again over the
# files as they are there now, as `pvsysdata digests` writes it once an administrator
# accepted a change: the installation's list with each file's digest taken anew, and the
# list's own digest on its last line.
function(pv_e2e_sign_system_list)
  set(list ${WORK_DIR}/sys/PvSysFiles.sha256)
  file(STRINGS ${SYSDIR}/PvSysFiles.sha256 lines ENCODING UTF-8)
  set(text "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^# list ")
      continue()
    elseif(line MATCHES "^[0-9a-f]+  (.+)$")
      file(SHA256 ${WORK_DIR}/sys/${CMAKE_MATCH_1} digest)
      set(line "${digest}  ${CMAKE_MATCH_1}")
    endif()
    string(APPEND text "${line}\n")
  endforeach()
  string(SHA256 own "${text}")
  file(REMOVE ${list})
  file(WRITE ${list} "${text}# list ${own}\n")
endfunction()
# For PREPARE scripts: puts one character in place of the byte at that offset of a file,
# as a failing disk changes a bit.
function(pv_e2e_put_byte path offset character)
  execute_process(COMMAND sh -c "printf '%s' '${character}' | dd of='${path}' bs=1 seek=${offset} conv=notrunc status=none"
    COMMAND_ERROR_IS_FATAL ANY)
endfunction()
# For PREPARE scripts: galleries as older programs left them.
include(${CMAKE_CURRENT_LIST_DIR}/gallery_files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/compare.cmake)
# For PREPARE scripts: the case's cadhost (not its preparing runs) starts on another
# system folder.
macro(pv_e2e_use_sysdir folder)
  set(command)
  foreach(word IN LISTS cadhost_command)
    if(word STREQUAL SYSDIR)
      list(APPEND command ${folder})
    else()
      list(APPEND command ${word})
    endif()
  endforeach()
  set(cadhost_command ${command})
endmacro()
if(PREPARE)
  include(${PREPARE_DIR}/${PREPARE})
endif()

# A file size limit (RLIMIT_FSIZE) stands in for a full disk: a write past it fails
# (EFBIG) instead of the signal the system sends by default, which is ignored. A limit
# on the address space (RLIMIT_AS) stands in for a machine of little memory.
set(limits)
if(FILE_SIZE_LIMIT)
  list(APPEND limits --fsize=${FILE_SIZE_LIMIT})
endif()
if(ADDRESS_SPACE_LIMIT)
  list(APPEND limits --as=${ADDRESS_SPACE_LIMIT})
endif()
set(limit_command)
if(limits)
  set(limit_command sh -c "trap '' XFSZ && exec \"$@\"" limit prlimit ${limits} --)
endif()
execute_process(
  COMMAND ${limit_command} ${cadhost_command} ${script_name}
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
pv_e2e_plain_temp_folder(transcript)
# The names of the files the listed folders hold after the run.
foreach(folder IN LISTS LIST_FOLDERS)
  file(GLOB names RELATIVE ${WORK_DIR}/${folder} ${WORK_DIR}/${folder}/*)
  list(SORT names)
  list(JOIN names "\n" lines)
  string(APPEND transcript "--- files in ${folder} ---\n${lines}\n")
endforeach()
string(APPEND transcript "--- exit status ${status} ---\n")
file(WRITE ${WORK_DIR}/transcript.txt "${transcript}")

set(failed FALSE)

compare(${WORK_DIR}/transcript.txt ${EXPECTED_DIR}/${NAME}.txt)
foreach(output IN LISTS FILES)
  if(NOT EXISTS ${WORK_DIR}/${output})
    message("the run wrote no ${output}")
    set(failed TRUE)
  else()
    # A component entered by hand is named in a bill by the GUID it was given at random.
    # Only a text that holds one is written again (a file in another encoding is left whole).
    if(output MATCHES "\\.txt$")
      file(READ ${WORK_DIR}/${output} text)
      if(text MATCHES "{[0-9a-f]+-[0-9a-f-]+}")
        string(REGEX REPLACE "{[0-9a-f]+-[0-9a-f-]+}" "{GUID}" text "${text}")
        file(WRITE ${WORK_DIR}/${output} "${text}")
      endif()
    endif()
    compare(${WORK_DIR}/${output} ${EXPECTED_DIR}/${output})
  endif()
endforeach()
# Pairs "<file>=<file>" of the case's folder that must hold the same bytes.
foreach(pair IN LISTS SAME_FILES)
  string(REPLACE "=" ";" files "${pair}")
  list(GET files 0 first)
  list(GET files 1 second)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/${first} ${WORK_DIR}/${second}
    RESULT_VARIABLE different OUTPUT_QUIET ERROR_QUIET)
  if(different)
    message("${first} does not hold the same bytes as ${second}")
    set(failed TRUE)
  endif()
endforeach()
if(NOT status EQUAL EXIT_CODE)
  message("exit status ${status}, expected ${EXIT_CODE}")
  set(failed TRUE)
endif()
if(failed)
  message(FATAL_ERROR "e2e case ${NAME} failed")
endif()
