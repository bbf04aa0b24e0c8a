# Random draws for the property tests of host runs (edit_run_property.cmake,
# drawing_kept_property.cmake): a sequence of whole numbers that SEED starts, so that a
# failing sequence is drawn again from its seed. Includes start a fresh WORK_DIR and
# clear `failed`.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failed FALSE)
set(random ${SEED})

# A whole number from 0 to max - 1, the next of the sequence SEED starts.
macro(draw max out)
  math(EXPR random "(${random} * 1103515245 + 12345) % 2147483648")
  math(EXPR ${out} "(${random} / 65536) % ${max}")
endmacro()

# A random element of the list named by list_name.
macro(draw_element list_name out)
  list(LENGTH ${list_name} draw_length)
  draw(${draw_length} draw_index)
  list(GET ${list_name} ${draw_index} ${out})
endmacro()
