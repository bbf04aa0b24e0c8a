# The standard headers the suite's sources include most, precompiled once when clang
# compiles: each target of the suite's folders reads a copy instead of parsing them again
# (a third of the time of a unit of the suite in the clang check). Clang refuses a copy made
# with another default visibility or another kind of position-independent code, so there is
# a copy for each kind a target is compiled as ("pic" for libraries, "pie" for programs;
# "default" or "hidden" symbols). The test programs read the copy of GoogleTest's
# (tests/support); GCC reads none (docs/design/build.md).
set(PV_CLANG_HEADERS
  <algorithm> <array> <cerrno> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
  <filesystem> <functional> <limits> <map> <memory> <mutex> <optional> <set> <sstream>
  <stdexcept> <string> <string_view> <system_error> <unordered_map> <utility> <vector>)

# The target holding the copy for <code> ("pic" or "pie") and <visibility> ("default" or
# "hidden"), made on first use.
function(pv_clang_headers_owner code visibility out_var)
  set(owner pv_clang_headers_${code}_${visibility})
  if(NOT TARGET ${owner})
    set(stub ${CMAKE_BINARY_DIR}/clang-headers/stub.cpp)
    if(NOT EXISTS ${stub})
      file(WRITE ${stub} "// The precompiled standard headers' own unit: it compiles nothing else.\n")
    endif()
    add_library(${owner} OBJECT ${stub})
    target_compile_options(${owner} PRIVATE ${PV_WARNINGS})
    if(code STREQUAL "pie")
      target_compile_options(${owner} PRIVATE -fPIE)
    endif()
    if(visibility STREQUAL "hidden")
      set_target_properties(${owner} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    endif()
    target_precompile_headers(${owner} PRIVATE ${PV_CLANG_HEADERS})
  endif()
  set(${out_var} ${owner} PARENT_SCOPE)
endfunction()

# Gives every C++ target of <targets> that compiles with the suite's flags (those of the
# folders the installation is built from) the copy of its kind.
function(pv_clang_precompiled_headers)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  foreach(target IN LISTS ARGN)
    get_target_property(type ${target} TYPE)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(source_dir ${target} SOURCE_DIR)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       OR reused OR own OR source_dir MATCHES "^${CMAKE_SOURCE_DIR}/(tests|fuzz|bench)(/|$)")
      continue()
    endif()
    get_target_property(preset ${target} CXX_VISIBILITY_PRESET)
    get_target_property(inlines ${target} VISIBILITY_INLINES_HIDDEN)
    if(preset STREQUAL "hidden" AND inlines)
      set(visibility hidden)
    elseif(NOT preset AND NOT inlines)
      set(visibility default)
    else()
      continue()
    endif()
    if(type STREQUAL "EXECUTABLE")
      set(code pie)
    else()
      set(code pic)
    endif()
    pv_clang_headers_owner(${code} ${visibility} owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endforeach()
endfunction()
