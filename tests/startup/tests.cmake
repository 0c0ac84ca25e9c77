qelvo_add_package(blank_module SOURCES startup/blank/Blank.cpp)
add_dependencies(test_startup blank_module)
get_target_property(package blank_module QELVO_PACKAGE_FILE)
set_property(SOURCE startup/StartUpTest.cpp PROPERTY COMPILE_DEFINITIONS QELVO_BLANK_MODULE="${package}")
