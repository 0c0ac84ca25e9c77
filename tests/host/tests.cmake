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

# Built against the headers of other versions of the library: one that names other headers, and one from before
# packages named them at all.
foreach(id Stale Unmarked)
    string(TOLOWER ${id} headers)
    qelvo_add_package(module_${id} SOURCES host/form/Package.cpp OUTPUT ${packages}/${id}.qpkg)
    target_include_directories(module_${id}_library BEFORE PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/host/${headers})
    target_include_directories(module_${id}_library PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_definitions(module_${id}_library PRIVATE MODULE_ID="${id}")
    add_dependencies(test_host module_${id})
endforeach()

add_dependencies(test_host qelvo)
set_property(SOURCE host/LoadedModuleTest.cpp PROPERTY COMPILE_DEFINITIONS QELVO_PACKAGES="${packages}"
    QELVO_PROGRAM="$<TARGET_FILE:qelvo>" QELVO_VERSION="${PROJECT_VERSION}")

# A signed package whose library lacks the entry point under its C name, which qelvo_add_package refuses to build.
set(entryless ${CMAKE_CURRENT_BINARY_DIR}/entryless)
add_library(module_Entryless_library MODULE host/form/Entryless.cpp host/form/Marked.cpp)
target_include_directories(module_Entryless_library PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(module_Entryless_library PRIVATE Qelvo)
set_target_properties(module_Entryless_library PROPERTIES
    PREFIX "" OUTPUT_NAME library SUFFIX .so LIBRARY_OUTPUT_DIRECTORY $<1:${entryless}>)
add_custom_command(OUTPUT ${packages}/Entryless.qpkg
    COMMAND ${QELVO_OPENSSL} pkeyutl -sign -rawin -inkey ${QELVO_SIGNING_KEY} -in library.so -out library.sig
    COMMAND ${CMAKE_COMMAND} -E tar cf ${packages}/Entryless.qpkg --format=zip library.so library.sig
    WORKING_DIRECTORY ${entryless}
    DEPENDS module_Entryless_library
    VERBATIM)
add_custom_target(module_Entryless DEPENDS ${packages}/Entryless.qpkg)
add_dependencies(test_host module_Entryless)
