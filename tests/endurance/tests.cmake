# The example server's own endpoints, without its main function.
set(server ${PROJECT_SOURCE_DIR}/examples/inspection/server)
file(GLOB endpoints CONFIGURE_DEPENDS ${server}/*.cpp)
list(FILTER endpoints EXCLUDE REGEX "/main\\.cpp$")
target_sources(test_endurance PRIVATE ${endpoints})
target_include_directories(test_endurance PRIVATE ${server})

add_dependencies(test_endurance inspection_site)
set_property(SOURCE endurance/FickleServer.cpp PROPERTY
    COMPILE_DEFINITIONS QELVO_EXAMPLE_SITE="${PROJECT_BINARY_DIR}/example/site")
set(timeout 600)
