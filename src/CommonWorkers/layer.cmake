# JPEG files are decoded with libjpeg itself, which tells what Qt's reader only warns about.
find_package(JPEG REQUIRED)
target_link_libraries(${name} PRIVATE JPEG::JPEG)
target_link_libraries(Qelvo PRIVATE JPEG::JPEG)
