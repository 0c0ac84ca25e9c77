# One module under two identifiers: signed by the publisher, and by a stranger.
set(packages ${CMAKE_CURRENT_BINARY_DIR}/modules)
qelvo_generate_key_pair(${PROJECT_BINARY_DIR}/keys/stranger)
qelvo_add_package(module_Form SOURCES host/form/Package.cpp OUTPUT ${packages}/Form.qpkg)
qelvo_add_package(module_Foreign SOURCES host/form/Package.cpp OUTPUT ${packages}/Foreign.qpkg
    KEY ${PROJECT_BINARY_DIR}/keys/stranger.key)
foreach(id Form Foreign)
    target_include_directories(module_${id}_library PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_definitions(module_${id}_library PRIVATE MODULE_ID="${id}")
    add_dependencies(test_host module_${id})
endforeach()

# Packages that qelvo_add_package refuses to build, signed and packed by hand as an author might.
function(add_unchecked_package id)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADERS" "SOURCES")
    set(contents ${CMAKE_CURRENT_BINARY_DIR}/unchecked/${id})
    add_library(module_${id}_library MODULE ${arg_SOURCES})
    if(arg_HEADERS)
        target_include_directories(module_${id}_library BEFORE PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/host/${arg_HEADERS})
    endif()
    target_include_directories(module_${id}_library PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_definitions(module_${id}_library PRIVATE MODULE_ID="${id}")
    target_link_libraries(module_${id}_library PRIVATE Qelvo)
    set_target_properties(module_${id}_library PROPERTIES
        PREFIX "" OUTPUT_NAME library SUFFIX .so LIBRARY_OUTPUT_DIRECTORY $<1:${contents}>)
    add_custom_command(OUTPUT ${packages}/${id}.qpkg
        COMMAND ${QELVO_OPENSSL} pkeyutl -sign -rawin -inkey ${QELVO_SIGNING_KEY} -in library.so -out library.sig
        COMMAND ${CMAKE_COMMAND} -E tar cf ${packages}/${id}.qpkg --format=zip library.so library.sig
        WORKING_DIRECTORY ${contents}
        DEPENDS module_${id}_library
        VERBATIM)
    add_custom_target(module_${id} DEPENDS ${packages}/${id}.qpkg)
    add_dependencies(test_host module_${id})
endfunction()

# Built against the headers of another version of the library, and of one from before packages named their headers.
qelvo_add_package(module_Stale SOURCES host/form/Package.cpp OUTPUT ${packages}/Stale.qpkg)
target_include_directories(module_Stale_library BEFORE PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/host/stale)
target_include_directories(module_Stale_library PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(module_Stale_library PRIVATE MODULE_ID="Stale")
add_dependencies(test_host module_Stale)
add_unchecked_package(Unmarked SOURCES host/form/Package.cpp HEADERS unmarked)

add_dependencies(test_host qelvo)
set_property(SOURCE host/LoadedModuleTest.cpp PROPERTY COMPILE_DEFINITIONS QELVO_PACKAGES="${packages}"
    QELVO_PROGRAM="$<TARGET_FILE:qelvo>" QELVO_VERSION="${PROJECT_VERSION}"
    QELVO_GUIDE="${PROJECT_SOURCE_DIR}/docs/modules.md")

# The mistakes around the entry point: the package header in another source than the one that defines the function,
# the header nowhere, and the function nowhere.
add_unchecked_package(Entryless SOURCES host/form/Entryless.cpp host/form/Marked.cpp)
add_unchecked_package(Headerless SOURCES host/form/Entryless.cpp)
add_unchecked_package(Undefined SOURCES host/form/Marked.cpp)
