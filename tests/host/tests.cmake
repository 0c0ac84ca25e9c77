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

add_dependencies(test_host qelvo)
set_property(SOURCE host/LoadedModuleTest.cpp PROPERTY
    COMPILE_DEFINITIONS QELVO_PACKAGES="${packages}" QELVO_PROGRAM="$<TARGET_FILE:qelvo>")
