add_executable(saver data/saver/main.cpp)
target_link_libraries(saver PRIVATE Qelvo)
add_dependencies(test_data saver)
set_property(SOURCE data/DataControllerTest.cpp PROPERTY COMPILE_DEFINITIONS SAVER_PROGRAM="$<TARGET_FILE:saver>")
