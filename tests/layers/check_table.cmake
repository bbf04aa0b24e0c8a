# Holds docs/design/layers.md to the link rule: each table the document marks as made from
# the rule must be the one the configure step made of it (cmake/PvLayerTables.cmake).
#   cmake -DDOC=<docs/design/layers.md> -DTABLES=<folder of the made tables>
#         -DOUT=<where to write the document with the rule's tables> -P check_table.cmake
# A table is marked by the lines
#   <!-- made from cmake/PvLayerRule.cmake: <name> -->
#   <!-- end of the made table -->
# around it, <name> being a file of TABLES without ".md".

set(end_mark "<!-- end of the made table -->")
file(READ ${DOC} text)
set(expected "${text}")
file(GLOB tables RELATIVE ${TABLES} ${TABLES}/*.md)
set(problems "")
foreach(table IN LISTS tables)
  string(REGEX REPLACE "\\.md$" "" name "${table}")
  set(start_mark "<!-- made from cmake/PvLayerRule.cmake: ${name} -->\n")
  string(FIND "${expected}" "${start_mark}" start)
  if(start EQUAL -1)
    string(APPEND problems "\n  no table is marked \"${start_mark}\"")
    continue()
  endif()
  string(LENGTH "${start_mark}" mark_length)
  math(EXPR body_start "${start} + ${mark_length}")
  string(SUBSTRING "${expected}" ${body_start} -1 rest)
  string(FIND "${rest}" "${end_mark}" body_length)
  if(body_length EQUAL -1)
    string(APPEND problems "\n  the table \"${name}\" has no \"${end_mark}\"")
    continue()
  endif()
  string(SUBSTRING "${expected}" 0 ${body_start} before)
  string(SUBSTRING "${rest}" ${body_length} -1 after)
  file(READ ${TABLES}/${table} made)
  set(expected "${before}${made}${after}")
endforeach()
if(problems)
  message(FATAL_ERROR "${DOC}:${problems}")
endif()
if(NOT expected STREQUAL text)
  file(WRITE ${OUT} "${expected}")
  execute_process(COMMAND diff -u ${DOC} ${OUT})
  message(FATAL_ERROR "The tables of ${DOC} differ from the link rule (cmake/PvLayerRule.cmake), "
                      "as shown above. The document with the rule's tables is ${OUT}; take it with\n"
                      "  cp ${OUT} ${DOC}")
endif()
