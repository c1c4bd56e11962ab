# cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake
#
# The include check of the layers: every #include "..." of the host layers, common/ and the
# plugins names a header of its own layer or of one below it (host/CMakeLists.txt gives the
# order). A plugin includes another plugin's header only where its CMakeLists.txt borrows
# from that folder. Prints each include out of order and fails when there is one.
set(services_headers Json Events Clock MainLoop Cache Server Services PluginDescriptor)
set(services_regex "host/sim/(Json|Events|Clock|MainLoop|Cache|Server|Services|PluginDescriptor)\\.h")
set(contract_regex "host/(ui|ios|android)/|${services_regex}")

set(faults 0)
function(check_files files allowed)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \"[^\"]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      # An include of the file's own folder ("ios/X.h", "android/X.h" in a plugin, or a
      # header beside it) is always allowed.
      if(NOT header MATCHES "/" OR header MATCHES "^(ios|android)/")
        continue()
      endif()
      if(NOT header MATCHES "^(${allowed})")
        file(RELATIVE_PATH rel ${SOURCE_DIR} ${file})
        message("layers: ${rel} includes ${header}")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

file(GLOB ui_files ${SOURCE_DIR}/host/ui/*)
check_files("${ui_files}" "host/ui/")

set(services_files)
foreach(name IN LISTS services_headers)
  file(GLOB found ${SOURCE_DIR}/host/sim/${name}.h ${SOURCE_DIR}/host/sim/${name}.cpp)
  list(APPEND services_files ${found})
endforeach()
check_files("${services_files}" "host/ui/|${services_regex}")

file(GLOB ios_files ${SOURCE_DIR}/host/ios/*)
check_files("${ios_files}" "host/(ui|ios)/|${services_regex}")
file(GLOB android_files ${SOURCE_DIR}/host/android/*)
check_files("${android_files}" "host/(ui|android)/|${services_regex}")

file(GLOB sim_files ${SOURCE_DIR}/host/sim/*)
list(REMOVE_ITEM sim_files ${services_files})
check_files("${sim_files}" "host/(ui|ios|android|sim)/")
file(GLOB testing_files ${SOURCE_DIR}/host/testing/*)
check_files("${testing_files}" "host/")

file(GLOB_RECURSE common_files ${SOURCE_DIR}/common/*.h ${SOURCE_DIR}/common/*.cpp)
check_files("${common_files}" "common/|${contract_regex}")

file(GLOB plugin_dirs LIST_DIRECTORIES true ${SOURCE_DIR}/plugin/*)
foreach(dir IN LISTS plugin_dirs)
  if(NOT IS_DIRECTORY ${dir})
    continue()
  endif()
  file(RELATIVE_PATH own ${SOURCE_DIR} ${dir})
  set(borrowed "|${own}/")
  if(EXISTS ${dir}/CMakeLists.txt)
    file(READ ${dir}/CMakeLists.txt lists)
    string(REGEX MATCHALL "plugin/[0-9]+/" borrowed_dirs "${lists}")
    list(REMOVE_DUPLICATES borrowed_dirs)
    foreach(b IN LISTS borrowed_dirs)
      string(APPEND borrowed "|${b}")
    endforeach()
  endif()
  file(GLOB_RECURSE plugin_files ${dir}/*.h ${dir}/*.cpp)
  check_files("${plugin_files}" "common/|${contract_regex}${borrowed}")
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "layers: ${faults} include(s) reach a higher layer")
endif()
message("layers: every include names its own layer or a lower one")
