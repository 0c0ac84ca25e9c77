# Fills the folder SITE with the RESOURCES (each <category>=<file>) under their online paths, and with the structure.
#
# A resource's version is taken from its content, so a device downloads just what a build has changed. In the structure,
# @<stem of the file>@ stands for that version.

file(REMOVE_RECURSE ${SITE})
foreach(resource IN LISTS RESOURCES)
    string(REGEX MATCH "^([a-z]+)=(.+)$" resource "${resource}")
    set(category ${CMAKE_MATCH_1})
    set(file ${CMAKE_MATCH_2})
    cmake_path(GET file STEM stem)
    cmake_path(GET file EXTENSION type)

    file(SHA256 ${file} hash)
    string(SUBSTRING ${hash} 0 8 ${stem})
    file(MAKE_DIRECTORY ${SITE}/${category})
    file(COPY_FILE ${file} ${SITE}/${category}/${stem}_v${${stem}}${type})
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/appStructure.xml ${SITE}/appStructure.xml @ONLY)
