# Shows what libjpeg itself does with a file that it has whole in memory.
find_package(JPEG REQUIRED)
target_link_libraries(test_workers PRIVATE JPEG::JPEG)
