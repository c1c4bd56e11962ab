# vm_add_plugin(<id> [PACKAGE <name>] [SOURCES <file>...] [BORROW <file>...])
#
# Builds plugin/<id>/ into one shared module. Without SOURCES every .cpp of the folder's
# ios/ and android/ subfolders and its plugin.cpp are compiled. BORROW names sources of
# another folder of the same feature that this module compiles in. The module and the
# folder's images/ go into the package named by PACKAGE (default: pluginpackage).
# The headers every module includes, compiled once for all of them.
function(vm_plugin_pch_target)
  add_library(vm_plugin_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
  target_link_libraries(vm_plugin_pch PRIVATE vmcommon)
  set_target_properties(vm_plugin_pch PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_precompile_headers(vm_plugin_pch PRIVATE
    <functional> <map> <memory> <string> <vector>
    ${CMAKE_SOURCE_DIR}/host/sim/Json.h
    ${CMAKE_SOURCE_DIR}/host/ios/VMViewController.h
    ${CMAKE_SOURCE_DIR}/host/android/VMPlugin.h)
endfunction()

function(vm_add_plugin id)
  cmake_parse_arguments(ARG "" "PACKAGE;DIR;TARGET" "SOURCES;BORROW" ${ARGN})
  if(NOT ARG_PACKAGE)
    set(ARG_PACKAGE pluginpackage)
  endif()
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(NOT ARG_TARGET)
    set(ARG_TARGET plugin_${id})
  endif()
  if(NOT ARG_SOURCES)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS ${ARG_DIR}/ios/*.cpp ${ARG_DIR}/android/*.cpp)
    list(APPEND ARG_SOURCES ${ARG_DIR}/plugin.cpp)
  endif()
  add_library(${ARG_TARGET} MODULE ${ARG_SOURCES} ${ARG_BORROW})
  # A plugin knows common/ and the host contracts, never the host application: every symbol of
  # the module is resolved by what it links.
  target_link_libraries(${ARG_TARGET} PRIVATE vmcommon)
  target_link_options(${ARG_TARGET} PRIVATE ${VM_NO_UNDEFINED})
  target_compile_definitions(${ARG_TARGET} PRIVATE VM_PLUGIN_ID=${id})
  target_include_directories(${ARG_TARGET} PRIVATE ${ARG_DIR})
  set_target_properties(${ARG_TARGET} PROPERTIES
    PREFIX "" OUTPUT_NAME module
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/modules/${ARG_PACKAGE}/${id}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_precompile_headers(${ARG_TARGET} REUSE_FROM vm_plugin_pch)
  vm_unity(${ARG_TARGET} OTHERS android)
  file(GLOB images CONFIGURE_DEPENDS ${ARG_DIR}/images/*)
  set_property(GLOBAL APPEND PROPERTY VM_PACKAGE_${ARG_PACKAGE}_ITEMS "${id}|$<TARGET_FILE:${ARG_TARGET}>|${ARG_DIR}/images")
  set_property(GLOBAL APPEND PROPERTY VM_PACKAGE_${ARG_PACKAGE}_DEPENDS ${ARG_TARGET} ${images})
endfunction()

# vm_write_package(<name> <zip file>): writes the package of all plugins added under <name>.
function(vm_write_package name zip)
  get_property(items GLOBAL PROPERTY VM_PACKAGE_${name}_ITEMS)
  get_property(depends GLOBAL PROPERTY VM_PACKAGE_${name}_DEPENDS)
  set(args)
  foreach(item IN LISTS items)
    list(APPEND args --plugin "${item}")
  endforeach()
  add_custom_command(OUTPUT ${zip}
    COMMAND make-package --output ${zip} ${args}
    DEPENDS make-package ${depends}
    COMMENT "Writing ${zip}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${zip})
endfunction()
