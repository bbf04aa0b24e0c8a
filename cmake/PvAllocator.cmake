# The heap every program of the suite runs on.
#
# A calculation makes and drops millions of small blocks (component nodes, rows, texts),
# and a later run frees a whole tree while it builds the next: jemalloc's size-class
# arenas keep that churn cheap and the heap compact, where the C library's heap spends a
# fifth of a run in its own bookkeeping (docs/design/build.md). Every executable the
# build makes links it first, so that the program, its libraries and the modules it
# loads share the one heap. Sanitizer and fuzzing builds keep the C library's heap: the
# sanitizers replace it themselves.
#
#   PV_ALLOCATOR=jemalloc   (the default) or system

set(PV_ALLOCATOR jemalloc CACHE STRING "The heap of the suite's programs: jemalloc or system")
set_property(CACHE PV_ALLOCATOR PROPERTY STRINGS jemalloc system)
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize" OR CMAKE_EXE_LINKER_FLAGS MATCHES "-fsanitize")
  set(PV_ALLOCATOR system)
endif()

if(PV_ALLOCATOR STREQUAL "jemalloc")
  find_library(PV_JEMALLOC_LIBRARY NAMES jemalloc libjemalloc.so.2)
  if(NOT PV_JEMALLOC_LIBRARY)
    message(FATAL_ERROR "jemalloc is missing: scripts/setup.sh installs it (or configure with -DPV_ALLOCATOR=system)")
  endif()
  # Linked whether or not the program names one of its symbols, and ahead of the C
  # library, whose heap it then stands in for.
  add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:LINKER:--push-state,--no-as-needed,${PV_JEMALLOC_LIBRARY},--pop-state>")
elseif(NOT PV_ALLOCATOR STREQUAL "system")
  message(FATAL_ERROR "PV_ALLOCATOR must be jemalloc or system, not ${PV_ALLOCATOR}")
endif()
