# vm_unity(<target> [OTHERS ios|android])
#
# Compiles the target's sources in a few large files (CMake's unity build) instead of one file
# each: the templates and inline functions of the headers (the JSON library's above all) are
# then instantiated and optimised once a file, not once a source. The iOS and the Android
# sources never share a file, since each side brings in its host contract's namespace with
# `using namespace` and the two name many classes alike (View, Button, ...), as the two sides'
# tests name their helpers alike. A source under an ios/ or android/ folder, or whose name
# holds "Ios" or "Android", goes with its side, the others together; OTHERS puts those with
# one side instead (a plugin's plugin.cpp with its Android module). Off with
# -DCMAKE_UNITY_BUILD=OFF (VM_UNITY, in the top CMakeLists.txt).
function(vm_unity target)
  cmake_parse_arguments(ARG "" "OTHERS" "" ${ARGN})
  if(NOT VM_UNITY)
    return()
  endif()
  if(NOT ARG_OTHERS)
    set(ARG_OTHERS shared)
  endif()
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE)
    file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${path})
    get_filename_component(name ${path} NAME)
    if(path MATCHES "(^|/)ios/" OR name MATCHES "Ios")
      set(side ios)
    elseif(path MATCHES "(^|/)android/" OR name MATCHES "Android")
      set(side android)
    else()
      set(side ${ARG_OTHERS})
    endif()
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${side})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
