add_executable(bare_window start/BareWindow.cpp)
target_link_libraries(bare_window PRIVATE Qt6::Quick)

add_dependencies(bench_Start bare_window)
target_link_libraries(bench_Start PRIVATE program_driver)
target_compile_definitions(bench_Start PRIVATE BARE_WINDOW="$<TARGET_FILE:bare_window>")
