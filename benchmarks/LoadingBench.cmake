add_executable(busy_window loading/BusyWindow.cpp)
target_link_libraries(busy_window PRIVATE Qt6::Quick)

add_dependencies(bench_Loading busy_window)
target_link_libraries(bench_Loading PRIVATE program_driver)
target_compile_definitions(bench_Loading PRIVATE BUSY_WINDOW="$<TARGET_FILE:busy_window>")
