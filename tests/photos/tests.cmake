target_link_libraries(test_photos PRIVATE Qt6::Multimedia)
