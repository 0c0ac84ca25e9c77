set(needs_display ON)
set(timeout 900)

# The plugin through which the driver sees the program's screen. Qt looks for it in a folder named after its kind.
set(plugins ${CMAKE_CURRENT_BINARY_DIR}/plugins)
add_library(program_probe MODULE program/probe/Probe.cpp program/probe/Sight.cpp)
target_link_libraries(program_probe PRIVATE Qelvo)
set_target_properties(program_probe PROPERTIES AUTOMOC ON LIBRARY_OUTPUT_DIRECTORY ${plugins}/generic)

pkg_check_modules(xcb REQUIRED IMPORTED_TARGET xcb)
file(GLOB driver_sources CONFIGURE_DEPENDS program/driver/*.cpp)
add_library(program_driver STATIC ${driver_sources})
target_link_libraries(program_driver PUBLIC test_support PRIVATE PkgConfig::xcb)
target_compile_definitions(program_driver PRIVATE
    QELVO_PROGRAM="$<TARGET_FILE:qelvo>"
    PROBE_PLUGIN_PATH="${plugins}"
    SERVER_PROGRAM="$<TARGET_FILE:inspection_server>"
    SERVER_CERTIFICATE="${PROJECT_BINARY_DIR}/keys/example-server.pem"
    EXAMPLE_SITE="${PROJECT_BINARY_DIR}/example/site")
add_dependencies(program_driver qelvo program_probe inspection_server inspection_site)

target_link_libraries(test_program PRIVATE program_driver)
set_property(SOURCE program/StartTest.cpp PROPERTY
    COMPILE_DEFINITIONS UNTRUSTED_CERTIFICATE="${PROJECT_BINARY_DIR}/keys/untrusted-server")
