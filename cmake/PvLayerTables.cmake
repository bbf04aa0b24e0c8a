# The link rule's tables as docs/design/layers.md shows them, made from the entries of
# cmake/PvLayerRule.cmake (read by cmake/PvLayers.cmake), so that the document cannot
# drift from the rule: the test layers.table compares them (tests/layers/check_table.cmake).
#
#   pv_write_layer_tables(<folder>)
#       Writes <folder>/departures.md (every departure with its reason) and
#       <folder>/targets.md (every entered target with its folder, layer, subsystem and
#       what it may link), each a Markdown table in the order of the rule's entries.

# How the document names a layer and what a target of it may link.
set(PV_LAYER_TITLE_host "host")
set(PV_LAYER_TITLE_outside_library "outside library")
set(PV_LAYER_TITLE_suite "suite")
set(PV_LAYER_TITLE_outside_module "outside module")
set(PV_LAYER_TITLE_tool "tool")
set(PV_LAYER_REACH_host "host")
set(PV_LAYER_REACH_outside_library "host, outside libraries")
set(PV_LAYER_REACH_outside_module "every layer below, outside modules")
set(PV_LAYER_REACH_tool "every layer but the tests")

# What a target of the rule may link, in the document's words.
function(_pv_layer_reach target layer out_var)
  get_property(deliverable GLOBAL PROPERTY PV_PART_OF_${target})
  get_property(named GLOBAL PROPERTY PV_LINKS_OF_${target})
  if(NOT layer STREQUAL "suite")
    set(reach "${PV_LAYER_REACH_${layer}}")
  elseif(NOT deliverable STREQUAL target)
    set(reach "part of `${deliverable}`: its rule")
  elseif(named)
    list(TRANSFORM named PREPEND "`")
    list(TRANSFORM named APPEND "`")
    list(JOIN named ", " names)
    set(reach "host, outside libraries, ${names} and what they link")
  else()
    set(reach "host, outside libraries")
  endif()
  set(${out_var} "${reach}" PARENT_SCOPE)
endfunction()

function(pv_write_layer_tables folder)
  set(departures_md "| from | to | reason |\n|---|---|---|\n")
  get_property(departures GLOBAL PROPERTY PV_DEPARTURES)
  while(departures)
    list(POP_FRONT departures from to)
    get_property(reason GLOBAL PROPERTY PV_DEPARTURE_REASON_${from}_${to})
    string(APPEND departures_md "| `${from}` | `${to}` | ${reason} |\n")
  endwhile()

  set(targets_md "| target | folder | layer | subsystem | may link |\n|---|---|---|---|---|\n")
  get_property(entered GLOBAL PROPERTY PV_LAYER_TARGETS)
  foreach(target IN LISTS entered)
    get_property(layer GLOBAL PROPERTY PV_LAYER_OF_${target})
    get_property(subsystem GLOBAL PROPERTY PV_SUBSYSTEM_OF_${target})
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${dir})
    _pv_layer_reach(${target} ${layer} reach)
    if(subsystem)
      set(subsystem " ${subsystem} ")
    else()
      set(subsystem " ")
    endif()
    string(APPEND targets_md
           "| `${target}` | `${dir}` | ${PV_LAYER_TITLE_${layer}} |${subsystem}| ${reach} |\n")
  endforeach()

  file(WRITE ${folder}/departures.md "${departures_md}")
  file(WRITE ${folder}/targets.md "${targets_md}")
endfunction()
