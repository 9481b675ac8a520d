# Layering: each target sees only the layers it may depend on.
#
# Code includes headers by layer ("engine/core/GameObject.h"). Instead of the
# source root, every target gets an include view: a folder in the build tree
# holding links to just the layers (or single headers) it may use. Including
# upward so fails at compile time with "No such file".
#
#   tz_layer_view(<target> LAYERS engine sdk ... [FILES sdk/Foo.h ...])
function(tz_layer_view target)
  cmake_parse_arguments(ARG "" "" "LAYERS;FILES" ${ARGN})
  set(view ${CMAKE_BINARY_DIR}/include_views/${target})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(layer IN LISTS ARG_LAYERS)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${layer} ${view}/${layer} SYMBOLIC)
  endforeach()
  foreach(header IN LISTS ARG_FILES)
    get_filename_component(sub ${header} DIRECTORY)
    file(MAKE_DIRECTORY ${view}/${sub})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${header} ${view}/${header} SYMBOLIC)
  endforeach()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${view}>)
  else()
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${view}>)
  endif()
  set_property(GLOBAL PROPERTY TZ_VIEW_${target} ${view})
endfunction()

# A layer's library: its .cpp files under the current folder (an interface
# library while it has none), its include view and the layers it links.
#   tz_layer_library(<name> LAYERS <visible layers> [FILES <single headers>] [LINKS <targets>])
function(tz_layer_library name)
  cmake_parse_arguments(ARG "" "" "LAYERS;FILES;LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    tz_warnings(${name})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
  tz_layer_view(${name} LAYERS ${ARG_LAYERS} FILES ${ARG_FILES})
endfunction()
