# The art pipeline: bitmaps drawn by our own programs at build time and
# embedded into the module that owns them.
#
# add_art_program(name SOURCES ...): an art program from sources that
# register their pieces with ART_PIECE (tools/art/art_piece.h).
#
# add_module_art(target PROGRAM program [RESOURCES listfile]): runs the art
# program into <build dir>/<target>_art/ whenever it changes and embeds the
# bitmaps it draws, with the resources of the optional hand-kept list
# (embed_resources format), into target. Use it instead of embed_resources
# for a module with art: a module holds one resource table.

function(add_art_program name)
  cmake_parse_arguments(AP "" "" "SOURCES" ${ARGN})
  add_executable(${name} ${AP_SOURCES})
  target_link_libraries(${name} PRIVATE art_main art_kit)
endfunction()

function(add_module_art target)
  cmake_parse_arguments(MA "" "PROGRAM;RESOURCES" "" ${ARGN})
  if(NOT MA_PROGRAM)
    message(FATAL_ERROR "add_module_art(${target}): PROGRAM is required")
  endif()
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_art")
  set(art_list "${dir}/resources.txt")
  add_custom_command(
    OUTPUT "${art_list}"
    COMMAND ${MA_PROGRAM} --out "${dir}"
    DEPENDS ${MA_PROGRAM}
    COMMENT "Drawing the art of ${target}"
    VERBATIM)
  set(lists "${art_list}")
  set(inputs "")
  if(MA_RESOURCES)
    get_filename_component(extra "${MA_RESOURCES}" ABSOLUTE)
    embed_list_inputs("${extra}" inputs)
    string(APPEND lists "|${extra}")
  endif()
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} "-DEMBED_LIST=${lists}" -DEMBED_OUTPUT=${output}
            -P ${EMBED_RESOURCES_SCRIPT}
    DEPENDS "${art_list}" ${MA_RESOURCES} ${inputs} ${EMBED_RESOURCES_SCRIPT}
    COMMENT "Embedding resources of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
endfunction()
