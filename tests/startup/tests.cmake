qelvo_generate_key_pair(${PROJECT_BINARY_DIR}/keys/stranger)
qelvo_add_package(blank_module SOURCES startup/blank/Blank.cpp)
get_target_property(package blank_module QELVO_PACKAGE_FILE)
# The same module, signed by a publisher whom the app does not know.
qelvo_add_package(blank_module_foreign SOURCES startup/blank/Blank.cpp OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/foreign/blank.qpkg
                  KEY ${PROJECT_BINARY_DIR}/keys/stranger.key)
add_dependencies(test_startup blank_module blank_module_foreign)
set_property(SOURCE startup/StartUpTest.cpp startup/ResourceDownloaderTest.cpp PROPERTY COMPILE_DEFINITIONS
             QELVO_BLANK_MODULE="${package}" QELVO_FOREIGN_MODULE="${CMAKE_CURRENT_BINARY_DIR}/foreign/blank.qpkg")
