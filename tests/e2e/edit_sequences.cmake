# Bills that do not depend on the edits made between calculations. Each sequence makes
# a project of a small frame (steps in STEP_DIR), calculates it, edits it and calculates
# again, in host runs separated by "|" (each run saves the project and closes it, the
# next opens it again); a second project is made holding the final geometry at once and
# calculated once. The report program's bills of both, without the columns that name
# drawing objects, must be equal text for text: no result of an earlier drawing state
# may stay in the bills, and none may go missing.
#
# Expects CADHOST, VIEWER, TEST_MODULE_DIR, SYSDIR, STEP_DIR, WORK_DIR.

# Each sequence: "<name>: <edited project's runs> => <fresh project's steps>"; the runs
# separated by "|", the steps of one run (scripts of STEP_DIR) by ",". FRAME stands for
# the steps that make the frame: two columns A (at 0,0) and C (at 0,6000), a beam E
# between them, an end plate node at each end (11 on A, F on C, each cutting the beam's
# end) and a column base under each column (14 on A, 12 on C).
set(sequences
  "base erased: FRAME,calc,erase_base|calc => columns,beam,end_plates,base_on_first,calc"
  "base erased, its column picked first: FRAME,calc,erase_base,pick_column|calc => columns,beam,end_plates,base_on_first,calc"
  "end plate node erased: FRAME,calc,erase_node,calc => columns,beam,end_plate_on_first,bases,calc"
  "end plate node erased, then placed again: FRAME,calc,erase_node,calc|end_plates,calc => FRAME,calc"
  "the same, in one run: FRAME,calc,erase_node,calc,end_plates,calc => FRAME,calc"
  "the same, reopened at each point: FRAME|calc|erase_node|calc|end_plates|calc => FRAME,calc"
  "beam moved up with its nodes: FRAME,calc,move_beam|calc => columns,beam_higher,end_plates,bases,calc"
  "the same, calculated again in the same run: FRAME,calc,calc,move_beam,calc => columns,beam_higher,end_plates,bases,calc"
  "column moved up with its nodes: FRAME,calc|move_column,calc => first_column,second_column_raised,beam,end_plates,bases,calc"
  "beam erased with its nodes: FRAME,calc,erase_beam,calc => columns,bases,calc"
  "beam erased with its nodes, then undone: FRAME,calc,erase_beam,calc,undo,calc => FRAME,calc"
  "column erased with its nodes, then undone: FRAME,calc|erase_column,calc,undo|calc => FRAME,calc"
  "column erased with its nodes: FRAME,calc,erase_column|calc => first_column,beam,end_plates,bases,calc"
  "coating item off: FRAME,calc,coating_off|calc => coating_off,FRAME,calc"
  "coating item off, then on again: FRAME,calc,coating_off,calc|coating_on,calc => FRAME,calc"
  "coating item on after a run without it: coating_off,FRAME,calc,coating_on|calc => FRAME,calc"
  "beam's section changed in the member panel: FRAME,calc,section_in_panel|calc => FRAME,section_in_panel,calc"
  "the same, calculated again in the same run: FRAME,calc,section_in_panel,calc => FRAME,section_in_panel,calc"
  "the same, its column picked first: FRAME,calc,section_in_panel,pick_column|calc => FRAME,section_in_panel,calc"
  "secondary beam on the beam's path renamed onto it, refused: FRAME,calc,secondary_beam,rename_onto_beam|calc => FRAME,secondary_beam,calc"
  "beam's section set beyond the bound in the panel, refused: FRAME,calc,offset_beyond_in_panel|calc => FRAME,calc"
  "beam set high in the panel, lifted beyond the bound, refused: FRAME,calc,offset_high_in_panel,move_beam_far|calc => FRAME,offset_high_in_panel,calc")
set(frame_steps "columns,beam,end_plates,bases")

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failed FALSE)

include(${CMAKE_CURRENT_LIST_DIR}/edit_hosts.cmake)

# One host run on the project of folder: opened (made by the first run), the steps,
# saved and closed.
function(run_steps folder number steps)
  if(number EQUAL 1)
    set(text "PRJNEW\nframe/frame.pvs\n")
  else()
    set(text "PRJOPEN\nframe/frame.pvs\n")
  endif()
  foreach(step IN LISTS steps)
    file(READ ${STEP_DIR}/${step}.scr lines)
    string(APPEND text "${lines}")
  endforeach()
  string(APPEND text "PRJSAVE\nPRJCLOSE\nQUIT\n")
  file(WRITE ${folder}/run${number}.scr "${text}")
  run_host(${folder} ${folder}/run${number}.scr)
endfunction()

set(number 0)
foreach(sequence IN LISTS sequences)
  math(EXPR number "${number} + 1")
  if(NOT sequence MATCHES "^([^:]+): (.+) => (.+)$")
    message(FATAL_ERROR "sequence ${number} is not \"<name>: <runs> => <steps>\": ${sequence}")
  endif()
  set(name "${CMAKE_MATCH_1}")
  string(REPLACE "FRAME" "${frame_steps}" edited_runs "${CMAKE_MATCH_2}")
  string(REPLACE "FRAME" "${frame_steps}" fresh_steps "${CMAKE_MATCH_3}")
  string(REPLACE "," ";" fresh_steps "${fresh_steps}")
  set(edited ${WORK_DIR}/sequence${number}/edited)
  set(fresh ${WORK_DIR}/sequence${number}/fresh)
  file(MAKE_DIRECTORY ${edited} ${fresh})
  string(REPLACE "|" ";" runs "${edited_runs}")
  set(run_number 0)
  foreach(run IN LISTS runs)
    math(EXPR run_number "${run_number} + 1")
    string(REPLACE "," ";" steps "${run}")
    run_steps(${edited} ${run_number} "${steps}")
  endforeach()
  run_steps(${fresh} 1 "${fresh_steps}")
  read_bills(${edited} edited_bills)
  read_bills(${fresh} fresh_bills)
  file(READ ${fresh_bills} expected)
  if(NOT expected MATCHES "GZ-1")
    message("sequence ${number} (${name}): the fresh project bills no column:\n${expected}")
    set(failed TRUE)
  endif()
  execute_process(COMMAND diff -u ${fresh_bills} ${edited_bills} OUTPUT_VARIABLE differences RESULT_VARIABLE different)
  if(different)
    message("sequence ${number} (${name}): the bills differ from those of the final geometry made at once:\n"
            "${differences}")
    set(failed TRUE)
  endif()
endforeach()

if(failed)
  message(FATAL_ERROR "e2e case edit_sequences failed")
endif()
