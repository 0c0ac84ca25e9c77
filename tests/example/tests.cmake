set(server ${PROJECT_SOURCE_DIR}/examples/inspection/server)
target_sources(test_example PRIVATE ${server}/Answers.cpp ${server}/ReportEndpoints.cpp)
target_link_libraries(test_example PRIVATE inspection_common)
# The menu bar's view, without the package around it.
set(modules ${PROJECT_SOURCE_DIR}/examples/inspection/modules)
target_sources(test_example PRIVATE ${modules}/MenuBar/MenuBarView.cpp)
