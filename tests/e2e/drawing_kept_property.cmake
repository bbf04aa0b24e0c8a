# The project's drawing is never lost. Each sequence, drawn from SEED, starts from the
# calculated frame (STEP_DIR/calculated_members.scr), with or without end plates and
# column bases (nodes with bodies, EDIT_DIR's steps), and a drawing of no project
# (other.dwg), then takes random host runs. Each run opens the project and takes random
# steps: a line drawn, the project saved (a changed drawing that stands in for one that
# could not be read is written in its place or not, as the user answers), "gcl" over
# columns and beams, the host's NEW, its OPEN of other.dwg, its SAVEAS of the drawing
# open as the project's drawing (asked as the project's save asks while a drawing
# stands in for it) or as one of its back-ups, the project opened again; on the
# project's own drawing also a member or the last object erased, the last command
# undone, nodes or a beam placed, the frame copied, and a line drawn and the project
# saved while a bit of the drawing changes the moment the save has written it, then
# saved again (PRJSAVE, the host's QSAVE or SAVEAS). A run
# ends closing the project, or is cut short after any step as a kill leaves it. Between
# runs the drawing may lose a bit or be removed, its back-ups or the digest list may be
# removed (a folder copied in part), and the user may put the copy the messages name
# back in its place.
#
# After every save of the project's own drawing (but "gcl", which goes on to change
# what it calculated) its file holds the drawing in memory, object by object (the
# probe's DRAWINGINFILE), but right after the save a bit of it changed under. After every run the last drawing the project
# wrote or read whole (or, when a bit was lost with no other copy of it, the damaged
# file) is in main.dwg, or in a back-up or a copy set aside that the run's messages
# name; the result file changed only in runs that calculated the project's own drawing;
# other.dwg never changed.
#
# Expects CADHOST, VIEWER, TEST_MODULE_DIR, SYSDIR (with the drawing probe), STEP_DIR,
# EDIT_DIR, WORK_DIR, SEED, COUNT.

include(${CMAKE_CURRENT_LIST_DIR}/edit_hosts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/random_draws.cmake)

# The copies of the drawing in the folder, back-ups first: file names.
function(copies_of folder out)
  file(GLOB backups RELATIVE ${folder} ${folder}/main_back_*.dwgbak)
  file(GLOB aside RELATIVE ${folder} ${folder}/main_replaced*.dwgbak)
  list(SORT backups)
  list(SORT aside)
  set(${out} ${backups} ${aside} PARENT_SCOPE)
endfunction()

# Whether one of the drawing's copies (of those whose names match the pattern) holds the
# bytes of that digest.
function(held_in_copy folder pattern digest out)
  file(GLOB copies RELATIVE ${folder} ${folder}/${pattern})
  set(held FALSE)
  foreach(copy IN LISTS copies)
    file(SHA256 ${folder}/${copy} copy_digest)
    if(copy_digest STREQUAL digest)
      set(held TRUE)
    endif()
  endforeach()
  set(${out} ${held} PARENT_SCOPE)
endfunction()

# The digest of a file, or "none" when it is not there.
function(digest_of path out)
  if(EXISTS ${path})
    file(SHA256 ${path} digest)
  else()
    set(digest none)
  endif()
  set(${out} ${digest} PARENT_SCOPE)
endfunction()

# Changes one bit of the file at a random offset, as a failing disk does.
macro(flip_bit path)
  file(SIZE ${path} size)
  math(EXPR span "${size} - 64")
  draw(${span} offset)
  math(EXPR offset "${offset} + 64")
  file(READ ${path} byte OFFSET ${offset} LIMIT 1 HEX)
  math(EXPR value "(0x${byte}) ^ 1")
  math(EXPR high "${value} / 64")
  math(EXPR middle "(${value} / 8) % 8")
  math(EXPR low "${value} % 8")
  execute_process(COMMAND sh -c "printf '\\${high}${middle}${low}' | dd of='${path}' bs=1 seek=${offset} conv=notrunc status=none"
    COMMAND_ERROR_IS_FATAL ANY)
endmacro()

# The box that asks whether to write the drawing that stands in for the project's as it,
# answered at random (No is its default); a Yes writes it.
macro(answer_box command)
  draw(2 yes)
  if(yes)
    string(APPEND script "@msgbox yes\n")
    string(APPEND shown " ${command}(yes)")
    set(stand_in FALSE)
    set(intact TRUE)
    set(changed FALSE)
  else()
    string(APPEND shown " ${command}(no)")
  endif()
endmacro()

# The lines that save the project: the box that asks whether to write a changed stand-in
# in place of the drawing comes only then, and is answered at random (No is its default).
macro(save_lines command)
  string(APPEND script "${command}\n")
  if(current STREQUAL "project" AND stand_in AND changed)
    answer_box(${command})
  else()
    string(APPEND shown " ${command}")
  endif()
endmacro()

macro(open_lines)
  string(APPEND script "PRJOPEN\nframe/frame.pvs\n")
  set(current project)
  set(changed FALSE)
  if(intact)
    set(stand_in FALSE)
  else()
    set(stand_in TRUE)
  endif()
endmacro()

# Whether the project's own drawing is open: not a stand-in, nor another drawing.
macro(own_drawing out)
  if(current STREQUAL "project" AND NOT stand_in)
    set(${out} TRUE)
  else()
    set(${out} FALSE)
  endif()
endmacro()

# After a save of the project's own drawing, its file must hold it.
macro(in_file_check)
  own_drawing(own)
  if(own)
    string(APPEND script "DRAWINGINFILE\n")
  endif()
endmacro()

# The text of an edit step of EDIT_DIR.
function(edit_text step out)
  file(READ ${EDIT_DIR}/${step}.scr text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

foreach(number RANGE 1 ${COUNT})
  set(folder ${WORK_DIR}/sequence${number})
  file(MAKE_DIRECTORY ${folder})
  # A copy: each run's transcript goes beside its script.
  file(COPY_FILE ${STEP_DIR}/calculated_members.scr ${folder}/frame.scr)
  run_host(${folder} ${folder}/frame.scr)
  file(WRITE ${folder}/other.scr "LINE\n0,0\n5,5\n\nSAVEAS\nother.dwg\nQUIT\n")
  run_host(${folder} ${folder}/other.scr)
  set(drawing ${folder}/frame/main.dwg)
  set(shown "frame")
  # Half the frames get end plates and column bases, whose records (their bodies) no
  # save keeps: each save files them anew.
  draw(2 bodies)
  if(bodies)
    edit_text(end_plates plates)
    edit_text(bases bases)
    file(WRITE ${folder}/nodes.scr "PRJOPEN\nframe/frame.pvs\n${plates}${bases}PRJCLOSE\nQUIT\n")
    run_host(${folder} ${folder}/nodes.scr)
    set(shown "frame with nodes")
  endif()
  digest_of(${drawing} good)
  set(whole ${good})
  digest_of(${folder}/other.dwg other)
  set(intact TRUE)
  set(listed TRUE)
  draw(4 runs)
  math(EXPR runs "${runs} + 3")
  foreach(run RANGE 1 ${runs})
    # What happens to the folder between runs.
    set(frame ${folder}/frame)
    draw(7 fate)
    if(fate EQUAL 0 AND EXISTS ${drawing} AND listed)
      flip_bit(${drawing})
      # With no other copy of the drawing, the damaged file is the one that holds the model.
      held_in_copy(${frame} main_*.dwgbak ${good} held)
      if(NOT held)
        digest_of(${drawing} good)
      endif()
      set(intact FALSE)
      string(APPEND shown " | bit flipped")
    elseif(fate EQUAL 1 AND EXISTS ${drawing})
      held_in_copy(${frame} main_*.dwgbak ${good} held)
      if(held)
        file(REMOVE ${drawing})
        set(intact FALSE)
        string(APPEND shown " | removed")
      endif()
    elseif(fate EQUAL 2 AND NOT intact AND NOT named STREQUAL "")
      # The user follows the message: the copy it named that holds the drawing goes back.
      file(COPY_FILE ${frame}/${named} ${drawing})
      digest_of(${drawing} back)
      if(back STREQUAL whole)
        set(intact TRUE)
      endif()
      string(APPEND shown " | ${named} copied back")
    elseif(fate EQUAL 3 AND intact)
      # A copy of the folder without the digest list: a lost bit cannot be told until a
      # save names the drawing again.
      file(REMOVE ${frame}/PvProjectFiles.sha256)
      set(listed FALSE)
      string(APPEND shown " | list removed")
    elseif(fate EQUAL 4)
      # A copy of the folder without the back-ups, unless they alone hold the model.
      digest_of(${drawing} now)
      held_in_copy(${frame} main_replaced*.dwgbak ${good} held)
      if(held OR now STREQUAL good)
        file(REMOVE ${frame}/main_back_op.dwgbak ${frame}/main_back_cl.dwgbak)
        string(APPEND shown " | back-ups removed")
      endif()
    endif()
    string(APPEND shown " |")

    set(script "")
    open_lines()
    set(calculates FALSE)
    draw(4 count)
    foreach(step RANGE ${count})
      draw(13 action)
      own_drawing(own)
      if(action GREATER_EQUAL 8 AND NOT own)
        # An edit of the project's own drawing, with none open: the step is left out.
      elseif(action EQUAL 8)
        # The columns, the beam (with the nodes on them) or the object made last.
        set(erasable "handle A" "handle C" "handle E" last)
        draw_element(erasable erased)
        string(APPEND script "ERASE\n${erased}\n\n")
        string(APPEND shown " ERASE(${erased})")
      elseif(action EQUAL 9)
        string(APPEND script "UNDO\n\n")
        string(APPEND shown " UNDO")
      elseif(action EQUAL 10)
        draw(3 placed)
        if(placed EQUAL 0)
          edit_text(end_plates text)
          string(APPEND shown " end plates")
        elseif(placed EQUAL 1)
          edit_text(bases text)
          string(APPEND shown " bases")
        else()
          draw(10 level)
          edit_text(beam text)
          string(REPLACE "set 283 3000" "set 283 3${level}00" text "${text}")
          string(APPEND shown " beam(3${level}00)")
        endif()
        string(APPEND script "${text}")
      elseif(action EQUAL 11)
        draw(4 offset)
        math(EXPR offset "(${offset} + 1) * 8000")
        # A line drawn in the window first, so the window never comes up empty.
        string(APPEND script "LINE\n-500,${step}00\n-500,${run}50\n\n")
        string(APPEND script "COPY\nw -1000,-1000 1000,7000\n\n0,0\n${offset},0\n")
        string(APPEND shown " COPY(${offset})")
      elseif(action EQUAL 12)
        # The save writes the changed drawing and a bit of it changes the moment it is
        # written; the next save, of any kind, writes it again.
        string(APPEND script "CHANGEAFTERWRITE\nmain.dwg\nLINE\n0,${run}0\n${step}0,0\n\nPRJSAVE\n")
        set(repairs PRJSAVE QSAVE SAVEAS)
        draw_element(repairs repair)
        if(repair STREQUAL "SAVEAS")
          string(APPEND script "SAVEAS\nframe/main.dwg\n")
        else()
          string(APPEND script "${repair}\n")
        endif()
        in_file_check()
        string(APPEND shown " PRJSAVE(a bit changed as written) ${repair}")
      elseif(action EQUAL 0)
        string(APPEND script "LINE\n0,0\n${run}0,${step}0\n\n")
        if(current STREQUAL "project")
          set(changed TRUE)
        endif()
        string(APPEND shown " line")
      elseif(action EQUAL 1)
        save_lines(PRJSAVE)
        in_file_check()
      elseif(action EQUAL 2)
        string(APPEND script "gcl\n@window 20002 check 20008 全部\\柱\n@window 20002 check 20008 全部\\梁\n")
        string(APPEND script "@window 20002 ok\n@dialog ok\n")
        # A run changes what it calculated after its save (their results), so the file
        # holds the drawing as the run found it: the next save writes the rest.
        if(own)
          set(calculates TRUE)
        endif()
        string(APPEND shown " gcl")
      elseif(action EQUAL 3)
        string(APPEND script "NEW\n")
        set(current other)
        string(APPEND shown " NEW")
      elseif(action EQUAL 4)
        string(APPEND script "OPEN\nother.dwg\n")
        set(current other)
        string(APPEND shown " OPEN")
      elseif(action EQUAL 5)
        save_lines(PRJOPEN)
        string(APPEND script "frame/frame.pvs\n")
        open_lines()
      elseif(action EQUAL 6)
        # The host's SAVEAS typed as the project's drawing: written when the drawing open
        # is the project's own; asked when it stands in for one (at random); refused
        # when it is another drawing.
        string(APPEND script "SAVEAS\nframe/main.dwg\n")
        if(current STREQUAL "project" AND stand_in)
          answer_box(SAVEAS)
        else()
          string(APPEND shown " SAVEAS")
        endif()
        in_file_check()
      else()
        # Under the name of a back-up: always refused.
        string(APPEND script "SAVEAS\nframe/main_back_op.dwgbak\n")
        string(APPEND shown " SAVEAS(back-up)")
      endif()
    endforeach()
    # A kill after the last step: neither the close nor the end of the host runs.
    draw(4 kill)
    if(kill EQUAL 0)
      string(APPEND shown " killed")
    else()
      save_lines(PRJCLOSE)
      string(APPEND script "QUIT\n")
    endif()
    digest_of(${folder}/frame/result.gr results_before)
    file(WRITE ${folder}/run${run}.scr "${script}")
    run_host(${folder} ${folder}/run${run}.scr)
    set(label "sequence ${number} (seed ${SEED}: ${shown}), run ${run}")

    # The drawing the project wrote or read whole is the good one.
    if(intact)
      digest_of(${drawing} good)
      set(whole ${good})
    endif()
    if(EXISTS ${folder}/frame/PvProjectFiles.sha256)
      file(STRINGS ${folder}/frame/PvProjectFiles.sha256 names REGEX "  main\\.dwg$")
      if(names)
        set(listed TRUE)
      endif()
    endif()
    set(named "")
    digest_of(${drawing} now)
    if(NOT now STREQUAL good)
      copies_of(${folder}/frame copies)
      foreach(copy IN LISTS copies)
        digest_of(${folder}/frame/${copy} held)
        string(FIND "${transcript}" "\"${copy}\"" at)
        if(held STREQUAL good AND at GREATER_EQUAL 0)
          set(named ${copy})
          break()
        endif()
      endforeach()
      if(named STREQUAL "")
        message("${label}: no file the messages name holds the drawing last saved:\n${transcript}")
        set(failed TRUE)
      endif()
    endif()
    if(transcript MATCHES "does not hold the drawing")
      message("${label}: after a save, the drawing's file does not hold the drawing in memory:\n${transcript}")
      set(failed TRUE)
    endif()
    digest_of(${folder}/frame/result.gr results_after)
    if(NOT calculates AND NOT results_before STREQUAL results_after)
      message("${label}: the result file changed, though no run calculated the project's drawing:\n${transcript}")
      set(failed TRUE)
    endif()
    digest_of(${folder}/other.dwg other_now)
    if(NOT other_now STREQUAL other)
      message("${label}: other.dwg, a drawing of no project, was written")
      set(failed TRUE)
    endif()
  endforeach()
endforeach()

if(failed)
  message(FATAL_ERROR "the project's drawing was lost or another drawing's figures filed (see above)")
endif()
