# Configures the fixture project once per case and checks the verdict of the link rule:
# the allowed cases configure, the others fail naming the link (or the missing entry).
#   cmake -DPV_SOURCE_DIR=<repository> -DWORK_DIR=<scratch folder> -P check_rule.cmake

# case | expected: "ok", or a text the failure must print
set(cases
  "allowed_suite_to_host|ok"
  "allowed_suite_to_reachable|ok"
  "allowed_part_to_its_reach|ok"
  "allowed_module_to_suite|ok"
  "allowed_test_to_anything|ok"
  "allowed_library_privately|ok"
  "departure|ok"
  "departure_to_later_subsystem|low (subsystem 1) links other (subsystem 4), a later subsystem"
  "entry_names_later_subsystem|high (subsystem 3): its entry names other (subsystem 4), a later subsystem"
  "departure_up_from_host|pv_layer_departure(host_lib low) runs up a layer, from host to suite"
  "departure_up_from_library|pv_layer_departure(outside_lib module) runs up a layer, from outside_library to outside_module"
  "deliverable_without_subsystem|pv_layer(stray): a deliverable needs its SUBSYSTEM"
  "host_to_outside_library|host_lib (host) links outside_lib (outside_library)"
  "outside_library_to_suite|outside_lib (outside_library) links low (suite)"
  "library_hands_on_a_link|built_outside (outside_library) links low (suite)"
  "link_only|built_outside (outside_library) links low (suite)"
  "build_interface|built_outside (outside_library) links low (suite)"
  "nested_expressions|built_outside (outside_library) links low (suite)"
  "two_argument_condition|built_outside (outside_library) links low (suite)"
  "and_condition|built_outside (outside_library) links low (suite)"
  "or_condition|built_outside (outside_library) links low (suite)"
  "strequal_condition|built_outside (outside_library) links low (suite)"
  "version_condition|built_outside (outside_library) links low (suite)"
  "library_flag|built_outside (outside_library) links low (suite)"
  "library_file|built_outside (outside_library) links low (suite)"
  "flag_as_link_option|built_outside (outside_library) links low (suite)"
  "file_by_output_name|built_outside (outside_library) links low (suite)"
  "list_in_expression|built_outside (outside_library) links low (suite)"
  "link_through_alias|high (suite) links module (outside_module)"
  "suite_to_unlisted|mid (suite) links other (suite)"
  "suite_to_higher|low (suite) links high (suite)"
  "suite_to_outside_module|high (suite) links module (outside_module)"
  "suite_to_test|high (suite) links a_test (test)"
  "unentered|unentered: no entry")

set(failures "")
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 expected)
  file(REMOVE_RECURSE ${WORK_DIR}/${name})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/fixture -B ${WORK_DIR}/${name}
            -DPV_SOURCE_DIR=${PV_SOURCE_DIR} -DCASE=${name}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${out}${err}")
  if(expected STREQUAL "ok")
    if(NOT result EQUAL 0)
      string(APPEND failures "\n${name}: refused a link the rule allows:\n${err}")
    endif()
  elseif(result EQUAL 0)
    string(APPEND failures "\n${name}: configured, but the rule forbids it")
  else()
    string(FIND "${said}" "${expected}" at)
    if(at EQUAL -1)
      string(APPEND failures "\n${name}: failed without naming \"${expected}\":\n${err}")
    endif()
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "The link rule's check went wrong:${failures}")
endif()
