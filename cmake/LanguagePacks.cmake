include_guard()

# Makes the language pack `output` (<language code>.qm) of the shell's texts in that language and those of any
# further .ts files given, such as a module's.
function(qelvo_add_language_pack output)
    cmake_path(GET output STEM language)
    cmake_path(GET output PARENT_PATH folder)
    set(texts ${QELVO_TEXTS_DIR}/${language}.ts ${ARGN})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND Qt6::lrelease -silent ${texts} -qm ${output}
        DEPENDS ${texts}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        COMMENT "Making the language pack ${language}"
        VERBATIM)
endfunction()
