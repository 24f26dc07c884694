# Turns content/ into what the programs read, in a folder "content" beside them.
set(CONTENT_SOURCE ${PROJECT_SOURCE_DIR}/content)
set(CONTENT_OUTPUT ${PROJECT_BINARY_DIR}/content)
set(content_files)

# Adds the rule that makes `output` (relative to the content folder) with the COMMANDs and DEPENDS given.
macro(varnelo_content output)
  get_filename_component(content_folder ${CONTENT_OUTPUT}/${output} DIRECTORY)
  file(MAKE_DIRECTORY ${content_folder})
  add_custom_command(OUTPUT ${CONTENT_OUTPUT}/${output} ${ARGN} VERBATIM)
  list(APPEND content_files ${CONTENT_OUTPUT}/${output})
endmacro()

file(GLOB_RECURSE tables CONFIGURE_DEPENDS RELATIVE ${CONTENT_SOURCE} ${CONTENT_SOURCE}/*.json)
foreach(table IN LISTS tables)
  varnelo_content(${table}
    COMMAND ${CMAKE_COMMAND} -E copy ${CONTENT_SOURCE}/${table} ${CONTENT_OUTPUT}/${table}
    DEPENDS ${CONTENT_SOURCE}/${table})
endforeach()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CONTENT_SOURCE} ${CONTENT_SOURCE}/pictures/*.svg)
foreach(drawing IN LISTS drawings)
  string(REGEX REPLACE "\\.svg$" ".png" picture ${drawing})
  varnelo_content(${picture}
    COMMAND ${RSVG_CONVERT} ${CONTENT_SOURCE}/${drawing} --output ${CONTENT_OUTPUT}/${picture}
    DEPENDS ${CONTENT_SOURCE}/${drawing})
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/Sounds.cmake)

# The game checks at launch that all of these are there.
list(JOIN content_files "\n" index)
string(REPLACE "${CONTENT_OUTPUT}/" "" index "${index}")
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/content-index.txt CONTENT "${index}\n")
varnelo_content(index.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/content-index.txt ${CONTENT_OUTPUT}/index.txt
  DEPENDS ${PROJECT_BINARY_DIR}/content-index.txt)

add_custom_target(content ALL DEPENDS ${content_files})
