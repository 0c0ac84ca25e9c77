# The built-in theme: tables, pictures and icons from this folder, and the font from its Debian package.
set(theme ${directory}/Default)
file(GLOB_RECURSE theme_files CONFIGURE_DEPENDS ${theme}/*.xml ${theme}/*.png ${theme}/*.svg)

find_path(QELVO_FONT_DIRECTORY OpenSans-Regular.ttf PATHS /usr/share/fonts/truetype/open-sans REQUIRED
    DOC "The folder that holds the faces of Open Sans")
set(position 0)
foreach(face Regular Italic Bold)
    math(EXPR position "${position} + 1")
    set(file ${QELVO_FONT_DIRECTORY}/OpenSans-${face}.ttf)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS fonts/${position}-${face}.ttf)
    list(APPEND theme_files ${file})
endforeach()
qt_add_resources(Qelvo DefaultTheme PREFIX /ryDynamicSkins/Default BASE ${theme} FILES ${theme_files})

# With one header for all skin classes, registering another takes a single line in DefaultTheme.cpp.
file(GLOB_RECURSE includes CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${theme}/skinClasses/*.h)
list(TRANSFORM includes REPLACE ".+" "#include \"\\0\"\n")
list(JOIN includes "" includes)
file(CONFIGURE OUTPUT generated/DefaultSkinClasses.h CONTENT "#pragma once\n\n${includes}")
target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
