# Two programs on one project. The first opens it and keeps it open; the second is
# told who holds it (user, computer, process and time, from the lock file beside the
# project file), reads and saves nothing of it, and opens another project of the
# same name without touching the first program's unpacked gallery. A copy of the
# project file in the same folder is refused too: its drawing, attribute store and
# results are the held project's files. Then the first
# program is killed: the third program to open the project finds the lock it left
# stale and takes it over, closing removes it, and the temporary folder the killed
# program left is gone once the third has run. Scripts are in lock/; the transcripts,
# with the holder's details and the lock's time in words, the project's files around
# the second run and the galleries unpacked after each run are compared with
# expected/project_lock.txt.
#
# Expects CADHOST, TEST_MODULE_DIR, SYSDIR, STEP_DIR, EXPECTED_DIR, WORK_DIR.

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/tmp)
include(${CMAKE_CURRENT_LIST_DIR}/compare.cmake)
set(failed FALSE)
set(host_command env PV_REGISTRY_DIR=${WORK_DIR}/registry HOME=${WORK_DIR} TMPDIR=${WORK_DIR}/tmp PV_SYSDIR=
    PV_CALC_CLOCK=0 PV_MODULE_PATH=${TEST_MODULE_DIR} ${CADHOST} --sysdir ${SYSDIR} --progress lines)

execute_process(COMMAND ${host_command} ${STEP_DIR}/prepare.scr
  WORKING_DIRECTORY ${WORK_DIR} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "preparing failed (${status}):\n${out}${err}")
endif()

# The first program reads its input from a pipe that stays open, so it waits with the
# project open until it is killed.
execute_process(COMMAND sh -c [[
  steps=$1; shift
  galleries() { (cd tmp && find . -name PvSteelEquipment.equ | LC_ALL=C sort); }
  project() { (cd shared && for f in $(ls -A | LC_ALL=C sort); do echo "$f $(cksum < "$f")"; done); }
  mkfifo first.in
  "$@" - < first.in > first.out 2>&1 &
  first=$!
  trap 'kill -9 $first 2>/dev/null' EXIT
  exec 3> first.in
  cat "$steps/first.scr" >&3
  tries=0
  until grep -q '^Opened drawing' first.out || [ $tries -ge 6000 ]; do sleep 0.01; tries=$((tries + 1)); done
  echo $first > first.pid
  cp shared/shared.pvs.lock first.lock
  cp shared/shared.pvs shared/copy.pvs
  project > before_second.txt
  "$@" "$steps/second.scr" > second.out 2>&1
  project > after_second.txt
  galleries > galleries_after_second.txt
  kill -9 $first
  wait $first
  "$@" "$steps/third.scr" > third.out 2>&1
  ls -A shared | LC_ALL=C sort > project_after_third.txt
  galleries > galleries_after_third.txt
  ls -A tmp > temporary_after_third.txt]] sh ${STEP_DIR} ${host_command}
  WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE status)

function(read name variable)
  if(EXISTS ${WORK_DIR}/${name})
    file(READ ${WORK_DIR}/${name} text)
  else()
    set(text "(no ${name})\n")
  endif()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()
read(first.pid first)
string(STRIP "${first}" first)
# The lock file the first program wrote names its user and computer.
read(first.lock lock)
string(REGEX MATCH "user=([^\n]*)" ignored "${lock}")
set(user "${CMAKE_MATCH_1}")
string(REGEX MATCH "host=([^\n]*)" ignored "${lock}")
set(host "${CMAKE_MATCH_1}")
string(REPLACE "process=${first}\nuser=${user}\nhost=${host}\n" "process=<first>\nuser=<user>\nhost=<host>\n" lock
       "${lock}")
string(REGEX REPLACE "time=[0-9]+-[0-9]+-[0-9]+ [0-9:]+ [-+][0-9]+\n" "time=<time>\n" lock "${lock}")

set(transcript "--- shared/shared.pvs.lock while the first program holds the project ---\n${lock}")
foreach(part first.out second.out galleries_after_second.txt third.out project_after_third.txt
             galleries_after_third.txt temporary_after_third.txt)
  read(${part} text)
  string(APPEND transcript "--- ${part} ---\n${text}")
endforeach()
read(before_second.txt before)
read(after_second.txt after)
if(before STREQUAL after)
  string(APPEND transcript "--- the project's files after the second program: as before ---\n")
else()
  string(APPEND transcript "--- the project's files before the second program ---\n${before}"
                           "--- and after ---\n${after}")
endif()
string(APPEND transcript "--- sh exit status ${status} ---\n")

# The holder's details and the lock's time differ from run to run.
string(REPLACE "user ${user} on host ${host}, process ${first}," "user <user> on host <host>, process <first>,"
       transcript "${transcript}")
string(REGEX REPLACE "since [0-9]+-[0-9]+-[0-9]+ [0-9:]+ [-+][0-9]+" "since <time>" transcript "${transcript}")
string(REGEX REPLACE "pvtemp\\.[^/\n]+\\.${first}\\.[A-Za-z0-9]+" "pvtemp.<host>.<first>.XXXXXX" transcript
       "${transcript}")
string(REPLACE "${WORK_DIR}" "<work>" transcript "${transcript}")
file(WRITE ${WORK_DIR}/transcript.txt "${transcript}")
compare(${WORK_DIR}/transcript.txt ${EXPECTED_DIR}/project_lock.txt)
if(failed)
  message(FATAL_ERROR "e2e case project_lock failed")
endif()
