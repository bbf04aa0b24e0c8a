# Checks the figures the README's example promises in its comments against the run of
# its end-to-end case (e2e.axis_grid): the members and nodes the calculation counted,
# as its progress lines in the transcript say, the steel weight and the bolts of the
# bills the report program prints for the saved project, and the steel weight of floor
# "1"'s steel classification summary in the component manager (every member of the
# example stands on floor 1).
#
#   cmake -DSCRIPT=<example script> -DWORK_DIR=<the case's folder> -DVIEWER=<report program>
#         -P example_figures.cmake
#
# The script states them in lines of this form (a comment, the label, a colon, the figure):
#   #   members: 26 ...
#   #   nodes: 20 ...
#   #   arc: 18586.9 mm, 682.139 kg ...
#   #   steel: 9442.332 kg ...
#   #   bolts: 64 M20, 48 M24 ...
# The arc's length and weight are those of a row of the report program's 构件材料明细表.

cmake_minimum_required(VERSION 3.25)

# A decimal text with at most three places as an integer count of thousandths, so that
# sums come out exact.
function(thousandths text out_var)
  if(NOT text MATCHES "^([0-9]+)(\\.([0-9]+))?$")
    message(FATAL_ERROR "\"${text}\" is not a decimal number")
  endif()
  set(whole ${CMAKE_MATCH_1})
  string(SUBSTRING "${CMAKE_MATCH_3}000" 0 3 fraction)
  math(EXPR value "${whole} * 1000 + 1${fraction} - 1000")
  set(${out_var} ${value} PARENT_SCOPE)
endfunction()

function(as_decimal value out_var)
  math(EXPR whole "${value} / 1000")
  math(EXPR fraction "${value} % 1000 + 1000")
  string(SUBSTRING ${fraction} 1 3 fraction)
  set(${out_var} "${whole}.${fraction}" PARENT_SCOPE)
endfunction()

# --- The promised figures, from the script's comments. ---
file(STRINGS ${SCRIPT} promises ENCODING UTF-8 REGEX "^#   (members|nodes|arc|steel|bolts): ")
foreach(line IN LISTS promises)
  if(line MATCHES "^#   (members|nodes): ([0-9]+)")
    set(promised_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  elseif(line MATCHES "^#   arc: ([0-9.]+) mm, ([0-9.]+) kg")
    set(promised_arc_length ${CMAKE_MATCH_1})
    set(promised_arc "${CMAKE_MATCH_1} mm, ${CMAKE_MATCH_2} kg")
  elseif(line MATCHES "^#   steel: ([0-9.]+) kg")
    set(promised_steel ${CMAKE_MATCH_1})
  elseif(line MATCHES "^#   bolts: ([0-9]+ M[0-9]+(, [0-9]+ M[0-9]+)*)")
    set(promised_bolts "${CMAKE_MATCH_1}")
  endif()
endforeach()
foreach(figure members nodes arc steel bolts)
  if(NOT DEFINED promised_${figure})
    message(FATAL_ERROR "${SCRIPT} states no \"${figure}:\" figure in its comments")
  endif()
endforeach()

# --- Members and nodes: each kind's count in the calculation's progress lines
# ("正在计算: 第1个梁\主梁 共11个"); a kind whose big kind ends in 节点 counts as nodes. ---
file(STRINGS ${WORK_DIR}/transcript.txt progress ENCODING UTF-8 REGEX "^正在计算: 第1个")
set(members 0)
set(nodes 0)
foreach(line IN LISTS progress)
  if(NOT line MATCHES "^正在计算: 第1个([^\\\\]+)\\\\([^ ]+) 共([0-9]+)个$")
    message(FATAL_ERROR "unexpected progress line: ${line}")
  endif()
  set(count ${CMAKE_MATCH_3})
  if(CMAKE_MATCH_1 MATCHES "节点$")
    math(EXPR nodes "${nodes} + ${count}")
  else()
    math(EXPR members "${members} + ${count}")
  endif()
endforeach()

# --- Steel and bolts: the report program's 钢材分类汇总表 (its last column, kg) and
# 螺栓螺母统计表 (diameter and count of each row). ---
execute_process(COMMAND env PV_REGISTRY_DIR=${WORK_DIR}/registry HOME=${WORK_DIR} PV_SHEETVIEWER_OUT= ${VIEWER} axis_grid.pvs
  WORKING_DIRECTORY ${WORK_DIR} OUTPUT_VARIABLE bills ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the report program failed (${status}) on axis_grid.pvs:\n${errors}")
endif()
string(REPLACE "\n" ";" bill_lines "${bills}")
set(table "")
set(steel 0)
set(diameters "")
set(arc "no row of ${promised_arc_length} mm")
thousandths(${promised_arc_length} arc_length)
foreach(line IN LISTS bill_lines)
  if(line MATCHES "^== (.+) ==$")
    set(table "${CMAKE_MATCH_1}")
  elseif(table STREQUAL "构件材料明细表" AND line MATCHES " ([0-9]+\\.[0-9][0-9]) +([0-9]+\\.[0-9][0-9][0-9]) ")
    # Length (mm, two places) and weight (kg) of a member's row.
    set(row_weight ${CMAKE_MATCH_2})
    thousandths(${CMAKE_MATCH_1} row_length)
    if(row_length EQUAL arc_length)
      set(arc "${promised_arc_length} mm, ${row_weight} kg")
    endif()
  elseif(table STREQUAL "钢材分类汇总表" AND line MATCHES " kg +([0-9.]+)$")
    thousandths(${CMAKE_MATCH_1} weight)
    math(EXPR steel "${steel} + ${weight}")
  elseif(table STREQUAL "螺栓螺母统计表" AND line MATCHES " (M[0-9]+) .* ([0-9]+)$")
    set(diameter ${CMAKE_MATCH_1})
    if(NOT diameter IN_LIST diameters)
      list(APPEND diameters ${diameter})
      set(bolts_${diameter} 0)
    endif()
    math(EXPR bolts_${diameter} "${bolts_${diameter}} + ${CMAKE_MATCH_2}")
  endif()
endforeach()
as_decimal(${steel} steel)
list(SORT diameters COMPARE NATURAL)
set(bolt_parts "")
foreach(diameter IN LISTS diameters)
  list(APPEND bolt_parts "${bolts_${diameter}} ${diameter}")
endforeach()
list(JOIN bolt_parts ", " bolts)

# --- Floor "1"'s steel: the 钢材分类汇总表 the component manager's bill dialog shows for
# floor "1" in the transcript ("    钢板 | 20*70 | Q235 | kg | 36.912"). Every member of the
# example stands on floor 1, so it holds the whole steel. ---
file(STRINGS ${WORK_DIR}/transcript.txt dialog_lines ENCODING UTF-8)
set(in_summary FALSE)
set(floor_steel 0)
foreach(line IN LISTS dialog_lines)
  if(line MATCHES "report=\"钢材分类汇总表\"")
    set(in_summary TRUE)
  elseif(in_summary AND line MATCHES "^    [^|]+ \\| [^|]+ \\| [^|]* \\| kg \\| ([0-9.]+)$")
    thousandths(${CMAKE_MATCH_1} weight)
    math(EXPR floor_steel "${floor_steel} + ${weight}")
  elseif(in_summary AND NOT line MATCHES "^    ")
    set(in_summary FALSE)
  endif()
endforeach()
as_decimal(${floor_steel} floor_steel)

# --- Promised against found. ---
set(report "")
foreach(figure members nodes arc steel bolts)
  if(NOT "${${figure}}" STREQUAL "${promised_${figure}}")
    string(APPEND report "  ${figure}: the comments say ${promised_${figure}}, the run gives ${${figure}}\n")
  endif()
endforeach()
if(NOT floor_steel STREQUAL promised_steel)
  string(APPEND report "  steel of floor 1 in the component manager: the comments say ${promised_steel}, "
                       "the run gives ${floor_steel}\n")
endif()
if(NOT report STREQUAL "")
  message(FATAL_ERROR "The example's figures differ from its run:\n${report}")
endif()
message(STATUS "members ${members}, nodes ${nodes}, arc ${arc}, steel ${steel} kg, bolts ${bolts}")
