set(timeout 600)
add_dependencies(test_installed qelvo)
set_property(SOURCE installed/InstalledLibraryTest.cpp PROPERTY COMPILE_DEFINITIONS
    QELVO_CMAKE="${CMAKE_COMMAND}" QELVO_BUILD_DIR="${PROJECT_BINARY_DIR}" QELVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
