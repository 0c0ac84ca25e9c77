add_dependencies(bench_Download inspection_server)
target_compile_definitions(bench_Download PRIVATE
    SERVER_PROGRAM="$<TARGET_FILE:inspection_server>" SERVER_CERTIFICATE="${PROJECT_BINARY_DIR}/keys/example-server.pem")
