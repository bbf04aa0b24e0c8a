# Target helpers shared by every folder of the tree.
#
#   pv_platform_library(<name> SOURCES ... [LINKS ...])
#       A stand-in library under platform/<name>. Its public headers live in
#       platform/<name>/include and are included as "<name>/header.h".
#
#   pv_shared_library(<name> SOURCES ... [LINKS ...])
#       A deliverable of the system built as a shared library. Symbols are hidden
#       unless marked with the generated <NAME>_EXPORT macro ("<name>_export.h").
#       Public headers live in include/<name>.
#
#   pv_gtest(<name> PREFIX <ctest prefix> SOURCES ... [LINKS ...] [ENV ...] [ALONE <suite> ...])
#       A GoogleTest executable whose tests are registered with CTest a suite to a
#       test, "<prefix>.<Suite>", each suite's cases run in one process; the suites
#       named ALONE a case to a test and a process, "<prefix>.<Suite>.<Test>", for
#       cases that count what their process did since it started
#       (cmake/PvGtestSuites.cmake). Its sources are compiled eight to a unit, as every
#       target's are (pv_unity_targets), so the test framework's headers are read once
#       per eight files: names a test file keeps to itself must differ from those of the
#       other files of its program.

include(GenerateExportHeader)

set(PV_WARNINGS -Wall -Wextra -Werror -Wno-unknown-pragmas)

function(pv_platform_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_compile_options(${name} PRIVATE ${PV_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  # Libraries linked only for what they register at load time must stay linked.
  target_link_options(${name} PRIVATE -Wl,--no-as-needed)
endfunction()

function(pv_shared_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  generate_export_header(${name}
    BASE_NAME ${name}
    EXPORT_FILE_NAME ${CMAKE_BINARY_DIR}/exports/${name}_export.h)
  target_include_directories(${name}
    PUBLIC ${CMAKE_SOURCE_DIR}/include ${CMAKE_BINARY_DIR}/exports
    PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${PV_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  target_link_options(${name} PRIVATE -Wl,--no-as-needed)
endfunction()

# Every target of the tree is compiled eight sources to a unit (a unity build): the headers
# a unit's sources share are read once, and the inline and template code they share is
# compiled once, which takes about a third of the CPU time of compiling them one by one.
# Each unit is a generated file that includes its sources by their path relative to it, so
# the units of two clones of the repository are the same text and the compiler cache serves
# one clone what the other compiled (CMake's own unity files include by absolute path). The
# sources stay listed, as headers, so that they show with their target. Names a source
# keeps to itself (an unnamed namespace, a static function) must therefore differ from
# those of the other sources of its target. -DPV_UNITY=OFF compiles every source alone, to
# check that each includes what it uses.
option(PV_UNITY "Compile each target's sources eight to a unit" ON)
set(PV_UNITY_BATCH 8)

# Sets <out_var> to the units of <sources> of target <name> (paths absolute or relative to
# <source_dir>), written under <unity_dir>, and marks the sources as headers in
# <source_dir>'s scope.
function(pv_unity_sources name source_dir unity_dir out_var)
  set(compiled "")
  foreach(source IN LISTS ARGN)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    list(APPEND compiled ${path})
  endforeach()
  set_source_files_properties(${compiled} DIRECTORY ${source_dir} PROPERTIES HEADER_FILE_ONLY ON)
  set(units "")
  while(compiled)
    set(lines "")
    foreach(n RANGE 1 ${PV_UNITY_BATCH})
      if(NOT compiled)
        break()
      endif()
      list(POP_FRONT compiled path)
      file(RELATIVE_PATH relative ${unity_dir} ${path})
      string(APPEND lines "#include \"${relative}\"\n")
    endforeach()
    list(LENGTH units index)
    set(unit ${unity_dir}/unit_${index}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "// Generated: sources of ${name} compiled as one unit.\n${lines}" @ONLY)
    list(APPEND units ${unit})
  endwhile()
  set(${out_var} ${units} PARENT_SCOPE)
endfunction()

# Puts every compiled target of <targets> into units, test programs included. A source
# with compile settings of its own, a generated source or one named through a generator
# expression is compiled alone, as is every source of a target marked PV_UNITY_OFF.
function(pv_unity_targets)
  if(NOT PV_UNITY)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    get_target_property(type ${target} TYPE)
    get_target_property(alone ${target} PV_UNITY_OFF)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$" OR alone)
      continue()
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(binary_dir ${target} BINARY_DIR)
    get_target_property(sources ${target} SOURCES)
    set(unit_sources "")
    foreach(source IN LISTS sources)
      if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(cpp|cc|cxx)$")
        continue()
      endif()
      get_source_file_property(generated ${source} DIRECTORY ${source_dir} GENERATED)
      get_source_file_property(options ${source} DIRECTORY ${source_dir} COMPILE_OPTIONS)
      get_source_file_property(definitions ${source} DIRECTORY ${source_dir} COMPILE_DEFINITIONS)
      get_source_file_property(includes ${source} DIRECTORY ${source_dir} INCLUDE_DIRECTORIES)
      if(generated OR options OR definitions OR includes)
        continue()
      endif()
      list(APPEND unit_sources ${source})
    endforeach()
    if(unit_sources)
      pv_unity_sources(${target} ${source_dir} ${binary_dir}/${target}_unity units ${unit_sources})
      target_sources(${target} PRIVATE ${units})
      # A class of a source's own (in an unnamed namespace) that another of its classes
      # holds, or a test fixture its tests derive from, would be taken for a header's by
      # GCC once the source is included in a unit.
      target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
  endforeach()
endfunction()

function(pv_gtest name)
  cmake_parse_arguments(ARG "" "PREFIX" "SOURCES;LINKS;ENV;ALONE" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${PV_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} pv_test_support GTest::gtest GTest::gmock)
  target_link_options(${name} PRIVATE -Wl,--no-as-needed)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_precompile_headers(${name} REUSE_FROM pv_test_support)
  endif()
  # Libraries may read settings while they load, before the test main sandboxes the
  # process: every run of a test program, listing included, starts in an empty sandbox.
  # The suite's modules, which tests load by name, are found through the module path.
  # A program may add variables of its own (ENV "<name>=<value>"). Every save of every
  # test holds the records it writes again to what their objects file now.
  set(sandbox ${CMAKE_BINARY_DIR}/test-sandbox)
  file(MAKE_DIRECTORY ${sandbox}/home)
  set(launcher env PV_REGISTRY_DIR=${sandbox}/registry HOME=${sandbox}/home
      PV_MODULE_PATH=${CMAKE_BINARY_DIR}/bin PV_SAVE_REUSE_CHECK=1 ${ARG_ENV})
  # Each link lists the program's suites into a CTest file (cmake/PvGtestSuites.cmake),
  # read when CTest starts; the settings it needs are written here, where the launcher's
  # list needs no quoting through the build tool.
  set(suites_dir ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites)
  set(settings "set(LAUNCHER [==[${launcher}]==])\nset(PREFIX [==[${ARG_PREFIX}]==])\n")
  string(APPEND settings "set(WORKING_DIR [==[${CMAKE_CURRENT_SOURCE_DIR}]==])\n")
  string(APPEND settings "set(CTEST_FILE [==[${suites_dir}/tests.cmake]==])\n")
  string(APPEND settings "set(ALONE [==[${ARG_ALONE}]==])\n")
  file(CONFIGURE OUTPUT ${suites_dir}/settings.cmake CONTENT "${settings}" @ONLY)
  # A change of the settings or of the listing's script links the program again (the
  # settings file is rewritten only when its text changes, so a new configure alone does not).
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS
    ${suites_dir}/settings.cmake ${PROJECT_SOURCE_DIR}/cmake/PvGtestSuites.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DSETTINGS=${suites_dir}/settings.cmake
            -P ${PROJECT_SOURCE_DIR}/cmake/PvGtestSuites.cmake
    VERBATIM)
  file(WRITE ${suites_dir}/include.cmake
    "if(EXISTS [==[${suites_dir}/tests.cmake]==])\n"
    "  include([==[${suites_dir}/tests.cmake]==])\n"
    "else()\n"
    "  add_test(${ARG_PREFIX}.NOT_BUILT ${name}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${suites_dir}/include.cmake)
endfunction()

# Everything the build writes into the system folder's "sys16" (modules, libraries, the
# report program): a copy of the generated system folder waits for all of it, or it may
# copy a file the linker is still writing.
add_custom_target(sys16_binaries)

# A CAD module that other modules load by name from the system folder's "sys16": its
# set of properties, and a link there to the built file, so that both names load the
# one module with one state.
function(pv_sys16_module target file_name)
  target_compile_options(${target} PRIVATE ${PV_WARNINGS})
  set_target_properties(${target} PROPERTIES
    PREFIX "" OUTPUT_NAME ${file_name} SUFFIX ".arx"
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/sysdata/sys16
    COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:${target}>
            ${CMAKE_BINARY_DIR}/sysdata/sys16/${file_name}.arx)
  add_dependencies(sys16_binaries ${target})
endfunction()

# A library that the suite loads by its Windows name ("<name>.dll") from the system
# folder's "sys16": its set of properties, and a link there to the built file under the
# name the loader looks for ("lib<name>.so").
function(pv_sys16_library target)
  target_compile_options(${target} PRIVATE ${PV_WARNINGS})
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/sysdata/sys16
    COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:${target}>
            ${CMAKE_BINARY_DIR}/sysdata/sys16/$<TARGET_FILE_NAME:${target}>)
  add_dependencies(sys16_binaries ${target})
endfunction()

# Every test of the calling folder added by add_test runs with PV_SAVE_REUSE_CHECK set, as
# the test programs of pv_gtest do: each save holds the records it writes again to what
# their objects file now. Called at the end of each folder that adds tests.
function(pv_check_reused_records)
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT PV_SAVE_REUSE_CHECK=1)
  endif()
endfunction()
