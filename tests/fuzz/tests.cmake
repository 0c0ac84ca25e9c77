file(GLOB targets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/targets/*.cpp)
target_sources(test_fuzz PRIVATE ${targets})
target_include_directories(test_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
set_property(SOURCE fuzz/ReplayTest.cpp PROPERTY COMPILE_DEFINITIONS QELVO_FUZZ_INPUTS="${PROJECT_SOURCE_DIR}/fuzz/inputs")
