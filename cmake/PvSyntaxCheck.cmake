# Writes a Ninja file that runs every compile of a configured build folder through the
# compiler's front end alone (-fsyntax-only): the compiler parses, instantiates templates
# and gives every warning, but writes no code and nothing is linked. Each compile leaves a
# stamp named as its object, so that a second run checks only what changed since (Ninja
# reads the headers each source used from the compiler's dependency list).
#
#   cmake -DBUILD_DIR=<configured build folder> -P cmake/PvSyntaxCheck.cmake
#   ninja -C <build folder> -f syntax-check.ninja
#
# The compiles are read from the folder's compile_commands.json; every source they name
# exists once the folder is configured (the build generates no source or header). A
# precompiled header is written as the build writes it (the compiler parses its headers
# and writes no code for them either), before the compiles that read it.
if(NOT BUILD_DIR)
  message(FATAL_ERROR "PvSyntaxCheck: give the build folder as -DBUILD_DIR=<folder>")
endif()
file(READ ${BUILD_DIR}/compile_commands.json compiles)

# A path as a Ninja build line may name it, and any text as a Ninja variable may hold it.
function(pv_ninja_path path out)
  string(REPLACE "$" "$$" path "${path}")
  string(REPLACE " " "$ " path "${path}")
  string(REPLACE ":" "$:" path "${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

set(text "# Written by cmake/PvSyntaxCheck.cmake from compile_commands.json.\n")
string(APPEND text "builddir = syntax-check\n")
string(APPEND text "rule front_end\n")
string(APPEND text "  command = cd $dir && $compile -fsyntax-only -MD -MT $out -MF $out.d && : > $out\n")
string(APPEND text "  depfile = $out.d\n  deps = gcc\n  description = Checking $in\n")
string(APPEND text "rule precompile\n")
string(APPEND text "  command = cd $dir && $compile -MD -MT $out -MF $out.d\n")
string(APPEND text "  depfile = $out.d\n  deps = gcc\n  description = Precompiling $in\n")
string(JSON count LENGTH "${compiles}")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON folder GET "${compiles}" ${index} directory)
  string(JSON compile GET "${compiles}" ${index} command)
  string(JSON source GET "${compiles}" ${index} file)
  if(NOT compile MATCHES " -o ([^ ]+) ")
    message(FATAL_ERROR "PvSyntaxCheck: no object named in the compile of ${source}")
  endif()
  set(object "${CMAKE_MATCH_1}")
  # A compile that reads a precompiled header waits for it.
  set(header_read "")
  if(compile MATCHES " -include-pch -Xclang ([^ ]+) ")
    pv_ninja_path("${CMAKE_MATCH_1}" header_read)
    set(header_read " | ${header_read}")
  endif()
  pv_ninja_path("${source}" source)
  string(REPLACE "$" "$$" escaped_compile "${compile}")
  string(REPLACE "$" "$$" escaped_folder "${folder}")
  if(compile MATCHES " -emit-pch ")
    if(NOT IS_ABSOLUTE "${object}")
      set(object "${folder}/${object}")
    endif()
    pv_ninja_path("${object}" header)
    string(APPEND text "build ${header}: precompile ${source}\n")
  else()
    pv_ninja_path("${folder}/syntax-check/${object}" stamp)
    string(APPEND text "build ${stamp}: front_end ${source}${header_read}\n")
  endif()
  string(APPEND text "  dir = ${escaped_folder}\n  compile = ${escaped_compile}\n")
endforeach()
file(WRITE ${BUILD_DIR}/syntax-check.ninja "${text}")
