# The report program run by hand on the calculated frame of the quantity_report case:
# its help, the bills of the project, a project without results, an unknown option and
# an output folder that cannot be made, a run that waits, and bills written as one set
# (leftovers of an interrupted export removed, exports killed half-way). Each run's
# output, error output and exit status are compared with expected/sheet_viewer.txt.
include(${CMAKE_CURRENT_LIST_DIR}/transcript_runs.cmake)
set(transcript "")
# The settings of the case that calculated the frame, never the user's.
set(sandbox PV_REGISTRY_DIR=${WORK_DIR}/registry HOME=${WORK_DIR})
function(run_viewer)
  execute_process(COMMAND env ${sandbox} PV_SHEETVIEWER_OUT= ${VIEWER} ${ARGN}
    WORKING_DIRECTORY ${WORK_DIR} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  string(JOIN " " arguments ${ARGN})
  pv_e2e_append_run("$ SheetViewer ${arguments}")
  set(transcript "${transcript}" PARENT_SCOPE)
endfunction()

run_viewer(--help)
run_viewer(frame/frame.pvs)
file(MAKE_DIRECTORY ${WORK_DIR}/empty)
run_viewer(empty/empty.pvs)
run_viewer(--pages frame/frame.pvs)
# The tables cannot go where a file stands: said, and nothing written.
run_viewer(--out frame/frame.pvs frame/frame.pvs)
run_viewer(--xlsx frame/frame.pvs frame/frame.pvs)
# With --wait the program writes its tables and keeps running, as a viewer window stays
# open, until it is ended: still there once its last table is written, then ended.
execute_process(COMMAND env ${sandbox} sh -c [[
  env PV_SHEETVIEWER_OUT= "$0" --wait --out waiting frame/frame.pvs & viewer=$!
  tries=0
  until [ -e waiting/构件材料明细目录.txt ] || [ $tries -ge 6000 ]; do sleep 0.01; tries=$((tries + 1)); done
  if kill -0 $viewer 2>/dev/null; then echo "running after its tables were written"; kill $viewer; fi
  wait $viewer; echo "ended by signal $(($? - 128))"
  ls waiting | LC_ALL=C sort]] ${VIEWER}
  WORKING_DIRECTORY ${WORK_DIR} OUTPUT_VARIABLE out ERROR_QUIET)
string(APPEND transcript "$ SheetViewer --wait --out waiting frame/frame.pvs\n${out}")

# The bills of a folder are written as one set. What an interrupted export left there goes
# at the next export: a staging folder that was being filled is removed, one whose files
# were being moved into place is finished, an older version's half-written ".part" is
# removed; the user's own files stay.
file(REMOVE_RECURSE ${WORK_DIR}/leftovers)
file(WRITE ${WORK_DIR}/leftovers/.pvset.filled/实物量汇总表.xlsx.part "half")
file(WRITE ${WORK_DIR}/leftovers/.pvset.moving/.commit "板材料明细表.pdf\n")
file(WRITE ${WORK_DIR}/leftovers/.pvset.moving/板材料明细表.pdf "the last page of a set being moved into place")
file(WRITE ${WORK_DIR}/leftovers/实物量汇总表.xlsx.part "half")
file(WRITE ${WORK_DIR}/leftovers/notes.txt "mine")
run_viewer(--xlsx leftovers frame/frame.pvs)
execute_process(COMMAND sh -c "ls -A leftovers | LC_ALL=C sort; cat leftovers/板材料明细表.pdf; echo"
  WORKING_DIRECTORY ${WORK_DIR} OUTPUT_VARIABLE out)
string(APPEND transcript "$ ls -A leftovers; cat leftovers/板材料明细表.pdf\n${out}")
# A set that cannot be put in place whole (a folder where its third bill goes) changes
# nothing: the bills before stay, and no staging folder is left.
file(REMOVE ${WORK_DIR}/leftovers/钢材分类汇总表.xlsx)
file(MAKE_DIRECTORY ${WORK_DIR}/leftovers/钢材分类汇总表.xlsx)
execute_process(COMMAND sh -c "md5sum leftovers/*.xlsx leftovers/*.pdf 2>/dev/null" WORKING_DIRECTORY ${WORK_DIR}
  OUTPUT_VARIABLE before)
run_viewer(--xlsx leftovers frame/frame.pvs)
execute_process(COMMAND sh -c "md5sum leftovers/*.xlsx leftovers/*.pdf 2>/dev/null" WORKING_DIRECTORY ${WORK_DIR}
  OUTPUT_VARIABLE after)
if(NOT before STREQUAL after)
  string(APPEND transcript "the bills before changed:\n${before}---\n${after}")
endif()
execute_process(COMMAND sh -c "ls -A leftovers | LC_ALL=C sort" WORKING_DIRECTORY ${WORK_DIR} OUTPUT_VARIABLE out)
string(APPEND transcript "$ ls -A leftovers\n${out}")
# Exports killed at rising moments, each over the set of the one before: the folder
# holds one whole set after each, the old one or the new one, or the new one being moved
# into place (its rest, still in the staging folder, is what the next export moves
# first). Each export bills the project under another name (a link to its file), so no
# two sets have a file alike.
execute_process(COMMAND env ${sandbox} sh -c [[
  # The bills as they stand once a set being moved into place is finished: a checksum each.
  bills() {
    commit=$(ls killed/.pvset.*/.commit 2>/dev/null | head -n 1)
    for file in killed/*; do
      staged="${commit%/.commit}/${file#killed/}"
      if [ -n "$commit" ] && [ -f "$staged" ]; then md5sum <"$staged"; else md5sum <"$file"; fi
    done
  }
  rm -rf killed frame/round*.pvs
  ln -s frame.pvs frame/round0.pvs
  env PV_SHEETVIEWER_OUT= "$0" --xlsx killed --pdf killed frame/round0.pvs >/dev/null
  rounds=20; whole=0
  for i in $(seq 1 $rounds); do
    bills >before.md5
    ln -s frame.pvs frame/round$i.pvs
    env PV_SHEETVIEWER_OUT= "$0" --xlsx killed --pdf killed frame/round$i.pvs >/dev/null & viewer=$!
    sleep $(awk "BEGIN { print 0.1 + $i * 0.015 }")
    kill -9 $viewer 2>/dev/null; wait $viewer 2>/dev/null
    files=$(ls killed | wc -l)
    old=$(bills | grep -cxFf before.md5)
    if [ "$files" -eq 10 ] && { [ "$old" -eq 0 ] || [ "$old" -eq 10 ]; }; then whole=$((whole + 1))
    else echo "round $i: $files files, $old of them from the export before"; fi
  done
  echo "$whole of $rounds killed exports left ten bills of one export"
  rm -f before.md5 frame/round*.pvs
  env PV_SHEETVIEWER_OUT= "$0" --xlsx killed frame/frame.pvs >/dev/null
  echo "after the next export:"; ls -A killed | LC_ALL=C sort]] ${VIEWER}
  WORKING_DIRECTORY ${WORK_DIR} OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(APPEND transcript "$ SheetViewer --xlsx killed --pdf killed, killed 20 times\n${out}${err}")
string(REPLACE "${WORK_DIR}" "<work>" transcript "${transcript}")

set(actual ${WORK_DIR}/sheet_viewer.txt)
file(WRITE ${actual} "${transcript}")
include(${CMAKE_CURRENT_LIST_DIR}/compare.cmake)
set(failed FALSE)
compare(${actual} ${EXPECTED_DIR}/sheet_viewer.txt)
if(failed)
  message(FATAL_ERROR "e2e case sheet_viewer failed")
endif()
