qelvo_add_package(ocean_skin SOURCES uiManager/Ocean/Ocean.cpp)
file(GLOB ocean_files CONFIGURE_DEPENDS uiManager/Ocean/*/*)
qt_add_resources(ocean_skin_library Ocean PREFIX / BASE uiManager FILES ${ocean_files})
add_dependencies(test_uiManager ocean_skin)

set_property(SOURCE uiManager/DynamicSkinManagerTest.cpp PROPERTY
    COMPILE_DEFINITIONS QELVO_OCEAN_PACKAGE="$<TARGET_PROPERTY:ocean_skin,QELVO_PACKAGE_FILE>")
