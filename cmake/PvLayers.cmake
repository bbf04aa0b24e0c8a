# The link rule: which target may link which (docs/design/layers.md explains it).
#
#   pv_layer(<target> <layer> [SUBSYSTEM <n>] [LINKS <deliverable> ...] [PART_OF <deliverable>])
#       Enters a target in the rule. <layer> is one of, from the bottom up:
#         host             the CAD host, class library and system stand-ins under
#                          platform/ (win32, mfc, arx, ado, msxml, adui, SlideFile):
#                          link only each other;
#         outside_library  the maker's outside libraries under platform/: link the host
#                          and each other;
#         suite            a deliverable of the system (code/, gjcode/, share/lib/):
#                          links the two layers below, its own parts, and the
#                          deliverables LINKS names together with everything those link
#                          in turn (they are mapped before it anyway);
#         outside_module   the maker's outside modules and report program under
#                          outside/, which call into the suite: link every layer below
#                          and each other;
#         tool             the build's command-line tools under tools/: link every
#                          layer but the tests.
#       SUBSYSTEM gives a deliverable's place in the order of the suite's subsystems
#       (1 to 19): a deliverable never links one of a later subsystem, whatever its
#       entry or a departure says.
#       PART_OF makes a static library a part of a deliverable: it follows the
#       deliverable's rule and the deliverable may link it.
#       Test, benchmark and fuzzing programs (under tests/, bench/ and fuzz/) need no
#       entry: they may link anything, and nothing else may link them.
#
#   pv_layer_departure(<from> <to> <reason>)
#       Allows one link the rule does not, with the reason it is kept: a link between two
#       deliverables of the suite (or their parts), to one of the same or an earlier
#       subsystem. A departure that leaves the suite, or runs up a layer, fails the check.
#
#   pv_check_layers(<target> ...)
#       Fails the configure step on a target without an entry, on an entry without a
#       target, and on every link the rule does not allow, naming them all at once.
#       Every kind of link counts: PRIVATE, PUBLIC and INTERFACE ones, libraries and link
#       options, a target named anywhere inside a generator expression (its head and
#       arguments whatever they are: $<LINK_ONLY:…>, $<$<AND:…,…>:…>, a list inside one
#       expression, …), a library flag or file that names a target's file (-lname,
#       …/libname.so) and a target named through an ALIAS, which counts as the target it
#       stands for. What it does not see: docs/design/build.md.

set(PV_LAYER_NAMES host outside_library suite outside_module tool)

function(pv_layer target layer)
  cmake_parse_arguments(ARG "" "PART_OF;SUBSYSTEM" "LINKS" ${ARGN})
  if(NOT layer IN_LIST PV_LAYER_NAMES)
    message(FATAL_ERROR "pv_layer(${target}): unknown layer \"${layer}\" (one of ${PV_LAYER_NAMES})")
  endif()
  if(layer STREQUAL "suite" AND NOT ARG_PART_OF AND NOT ARG_SUBSYSTEM MATCHES "^([1-9]|1[0-9])$")
    message(FATAL_ERROR "pv_layer(${target}): a deliverable needs its SUBSYSTEM, 1 to 19")
  endif()
  get_property(known GLOBAL PROPERTY PV_LAYER_TARGETS)
  if(target IN_LIST known)
    message(FATAL_ERROR "pv_layer(${target}): the target has two entries")
  endif()
  set_property(GLOBAL APPEND PROPERTY PV_LAYER_TARGETS ${target})
  set_property(GLOBAL PROPERTY PV_LAYER_OF_${target} ${layer})
  set_property(GLOBAL PROPERTY PV_LINKS_OF_${target} ${ARG_LINKS})
  set_property(GLOBAL PROPERTY PV_SUBSYSTEM_OF_${target} ${ARG_SUBSYSTEM})
  if(ARG_PART_OF)
    set_property(GLOBAL PROPERTY PV_PART_OF_${target} ${ARG_PART_OF})
  else()
    set_property(GLOBAL PROPERTY PV_PART_OF_${target} ${target})
  endif()
endfunction()

function(pv_layer_departure from to reason)
  set_property(GLOBAL APPEND PROPERTY PV_DEPARTURES ${from} ${to})
  set_property(GLOBAL APPEND PROPERTY PV_DEPARTURES_OF_${from} ${to})
  set_property(GLOBAL PROPERTY PV_DEPARTURE_REASON_${from}_${to} "${reason}")
endfunction()

# The layer of a target: its entry, or "test" for a program under tests/, bench/ or fuzz/.
function(_pv_layer_of target out_var)
  get_property(layer GLOBAL PROPERTY PV_LAYER_OF_${target})
  if(NOT layer)
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
    if(rel MATCHES "^(tests|bench|fuzz)(/|$)")
      set(layer test)
    endif()
  endif()
  set(${out_var} "${layer}" PARENT_SCOPE)
endfunction()

# The deliverables a suite deliverable may link: those it names and, in turn, theirs.
function(_pv_reachable deliverable out_var)
  get_property(todo GLOBAL PROPERTY PV_LINKS_OF_${deliverable})
  set(seen "")
  while(todo)
    list(POP_FRONT todo next)
    if(next IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${next})
    get_property(more GLOBAL PROPERTY PV_LINKS_OF_${next})
    list(APPEND todo ${more})
  endwhile()
  set(${out_var} "${seen}" PARENT_SCOPE)
endfunction()

# The subsystem of a suite target: its own, or that of the deliverable it is a part of.
function(_pv_subsystem_of target out_var)
  get_property(deliverable GLOBAL PROPERTY PV_PART_OF_${target})
  get_property(subsystem GLOBAL PROPERTY PV_SUBSYSTEM_OF_${deliverable})
  set(${out_var} "${subsystem}" PARENT_SCOPE)
endfunction()

# The targets a list of link entries names, wherever in an entry the name stands: a plain
# name; any part of a generator expression, whatever its head and its arguments
# ($<LINK_ONLY:a>, $<$<CONFIG:Debug>:b>, $<$<CXX_COMPILER_ID:GNU,Clang>:c>,
# $<$<AND:$<BOOL:1>,$<STREQUAL:x,x>>:d>, $<IF:cond,e,f>, $<TARGET_FILE:g>, a list inside
# one expression); a library flag (-lh, -l:libh.so, LINKER:-lh) or a library file
# (/any/folder/libh.so, libh.a, h.arx), by the target's name or its file's name. A
# condition's own arguments count too when they name a target: the check errs towards a
# link. A name that is no target is left out; an ALIAS counts as the target it stands for.
function(_pv_linked_targets out_var)
  set(found "")
  foreach(piece IN LISTS ARGN)
    # "::" belongs to a name (Ns::name); every other "$<", ">", ":" and "," parts names.
    string(REPLACE "::" "_PV_SCOPE_" piece "${piece}")
    string(REGEX REPLACE "\\$<|>|:|," ";" parts "${piece}")
    foreach(part IN LISTS parts)
      string(REPLACE "_PV_SCOPE_" "::" part "${part}")
      _pv_target_named(part "${part}")
      if(part)
        get_target_property(aliased "${part}" ALIASED_TARGET)
        if(aliased)
          set(part "${aliased}")
        endif()
        list(APPEND found "${part}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out_var} "${found}" PARENT_SCOPE)
endfunction()

# The target one part of a link entry names (empty for none): the part itself, or the
# library a flag or a file names, by target name or by the name of the file it builds
# (PV_TARGET_OF_FILE_<name>, which pv_check_layers records).
function(_pv_target_named out_var part)
  set(target "")
  if(part AND TARGET "${part}")
    set(target "${part}")
  elseif(part MATCHES "^-l(.+)$" OR part MATCHES "[./\\\\]")
    if(part MATCHES "^-l(.+)$")
      set(part "${CMAKE_MATCH_1}")
    endif()
    string(REGEX REPLACE "^.*[/\\\\]" "" file "${part}")
    string(REGEX REPLACE "\\..*$" "" stem "${file}")
    string(REGEX REPLACE "^lib" "" bare "${stem}")
    foreach(name IN ITEMS "${stem}" "${bare}")
      get_property(built GLOBAL PROPERTY PV_TARGET_OF_FILE_${name})
      if(built)
        set(target "${built}")
      elseif(name AND TARGET "${name}")
        set(target "${name}")
      endif()
      if(target)
        break()
      endif()
    endforeach()
  endif()
  set(${out_var} "${target}" PARENT_SCOPE)
endfunction()

# Whether <from> (of layer <from_layer>) may link <to> (of layer <to_layer>).
function(_pv_link_allowed from from_layer to to_layer out_var)
  set(allowed FALSE)
  get_property(departures GLOBAL PROPERTY PV_DEPARTURES_OF_${from})
  if(from_layer STREQUAL "test")
    set(allowed TRUE)
  elseif(from_layer STREQUAL "suite" AND to_layer STREQUAL "suite" AND to IN_LIST departures)
    set(allowed TRUE) # a departure runs within the suite only
  elseif(to_layer STREQUAL "test")
    set(allowed FALSE)
  elseif(to_layer STREQUAL "host")
    set(allowed TRUE)
  elseif(to_layer STREQUAL "outside_library")
    if(NOT from_layer STREQUAL "host")
      set(allowed TRUE)
    endif()
  elseif(from_layer STREQUAL "outside_module" OR from_layer STREQUAL "tool")
    if(to_layer STREQUAL "suite" OR to_layer STREQUAL "outside_module" OR to_layer STREQUAL from_layer)
      set(allowed TRUE)
    endif()
  elseif(from_layer STREQUAL "suite" AND to_layer STREQUAL "suite")
    get_property(from_deliverable GLOBAL PROPERTY PV_PART_OF_${from})
    get_property(to_deliverable GLOBAL PROPERTY PV_PART_OF_${to})
    _pv_reachable(${from_deliverable} reachable)
    if(from_deliverable STREQUAL to_deliverable OR to_deliverable IN_LIST reachable)
      set(allowed TRUE)
    endif()
  endif()
  set(${out_var} ${allowed} PARENT_SCOPE)
endfunction()

function(pv_check_layers)
  set(problems "")
  # The file each target builds, by its name without prefix and suffix, for a link by file.
  foreach(target IN LISTS ARGN)
    get_target_property(output ${target} OUTPUT_NAME)
    if(output)
      set_property(GLOBAL PROPERTY PV_TARGET_OF_FILE_${output} ${target})
    endif()
  endforeach()
  foreach(target IN LISTS ARGN)
    get_target_property(imported ${target} IMPORTED)
    get_target_property(type ${target} TYPE)
    if(imported OR type STREQUAL "UTILITY")
      continue() # custom steps link nothing
    endif()
    _pv_layer_of(${target} layer)
    if(NOT layer)
      string(APPEND problems "\n  ${target}: no entry in cmake/PvLayerRule.cmake")
      continue()
    endif()
    # What it links itself and what it hands on to those that link it.
    set(entries "")
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES INTERFACE_LINK_LIBRARIES_DIRECT
                     LINK_OPTIONS INTERFACE_LINK_OPTIONS)
      if(property MATCHES "^LINK_" AND type STREQUAL "INTERFACE_LIBRARY")
        continue()
      endif()
      get_target_property(values ${target} ${property})
      if(values)
        list(APPEND entries ${values})
      endif()
    endforeach()
    _pv_linked_targets(links ${entries})
    foreach(link IN LISTS links)
      get_target_property(link_imported ${link} IMPORTED)
      if(link_imported)
        continue()
      endif()
      _pv_layer_of(${link} link_layer)
      if(NOT link_layer)
        continue() # reported as a target of its own
      endif()
      _pv_link_allowed(${target} ${layer} ${link} ${link_layer} allowed)
      if(NOT allowed)
        string(APPEND problems "\n  ${target} (${layer}) links ${link} (${link_layer}), which the rule does not allow")
      elseif(layer STREQUAL "suite" AND link_layer STREQUAL "suite")
        _pv_subsystem_of(${target} from_subsystem)
        _pv_subsystem_of(${link} to_subsystem)
        if(from_subsystem LESS to_subsystem)
          string(APPEND problems "\n  ${target} (subsystem ${from_subsystem}) links ${link} (subsystem ${to_subsystem}), a later subsystem")
        endif()
      endif()
    endforeach()
  endforeach()
  get_property(entered GLOBAL PROPERTY PV_LAYER_TARGETS)
  foreach(target IN LISTS entered)
    if(NOT TARGET ${target})
      string(APPEND problems "\n  ${target}: entered in the rule, but no such target")
    endif()
    get_property(subsystem GLOBAL PROPERTY PV_SUBSYSTEM_OF_${target})
    get_property(named GLOBAL PROPERTY PV_LINKS_OF_${target})
    foreach(deliverable IN LISTS named)
      get_property(named_subsystem GLOBAL PROPERTY PV_SUBSYSTEM_OF_${deliverable})
      if(NOT named_subsystem)
        string(APPEND problems "\n  ${target}: its entry names ${deliverable}, which is no deliverable of the suite")
      elseif(subsystem LESS named_subsystem)
        string(APPEND problems "\n  ${target} (subsystem ${subsystem}): its entry names ${deliverable} (subsystem ${named_subsystem}), a later subsystem")
      endif()
    endforeach()
  endforeach()
  # A departure allows a link between two deliverables of the suite, never one up a layer.
  get_property(departures GLOBAL PROPERTY PV_DEPARTURES)
  while(departures)
    list(POP_FRONT departures from to)
    get_property(from_layer GLOBAL PROPERTY PV_LAYER_OF_${from})
    get_property(to_layer GLOBAL PROPERTY PV_LAYER_OF_${to})
    list(FIND PV_LAYER_NAMES "${from_layer}" from_rank)
    list(FIND PV_LAYER_NAMES "${to_layer}" to_rank)
    set(departure "pv_layer_departure(${from} ${to})")
    if(NOT from_layer OR NOT to_layer)
      string(APPEND problems "\n  ${departure}: both ends need an entry in the rule")
    elseif(from_rank LESS to_rank)
      string(APPEND problems "\n  ${departure} runs up a layer, from ${from_layer} to ${to_layer}: "
                             "a departure only allows a link within the suite")
    elseif(NOT from_layer STREQUAL "suite" OR NOT to_layer STREQUAL "suite")
      string(APPEND problems "\n  ${departure} runs from ${from_layer} to ${to_layer}: "
                             "a departure only allows a link within the suite")
    endif()
  endwhile()
  if(problems)
    message(FATAL_ERROR "The link rule (docs/design/layers.md) is broken:${problems}")
  endif()
endfunction()
