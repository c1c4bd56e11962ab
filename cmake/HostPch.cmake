# vm_host_pch(<target>): the headers every host layer includes, compiled once by the lowest
# layer (vmhost_ui) for all of them and for the libraries built on them (common/, the harness,
# the command-line host's runner, the fuzz targets' library).
function(vm_host_pch target)
  # The libraries define no <target>_EXPORTS, which would make the header of one unfit for the others.
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
  if(target STREQUAL "vmhost_ui")
    target_precompile_headers(${target} PRIVATE <functional> <map> <memory> <string> <vector>
      ${CMAKE_SOURCE_DIR}/host/sim/Json.h)
  else()
    target_precompile_headers(${target} REUSE_FROM vmhost_ui)
  endif()
endfunction()
