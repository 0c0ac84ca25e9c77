set_source_files_properties(ryPlatform/device/DesktopDevice.cpp PROPERTIES
    COMPILE_DEFINITIONS QELVO_VERSION="${PROJECT_VERSION}")

foreach(setting QELVO_DEFAULT_DOMAIN QELVO_CA_FILE QELVO_PUBLISHER_KEY)
    set_property(SOURCE ryPlatform/Settings.cpp APPEND PROPERTY COMPILE_DEFINITIONS ${setting}="${${setting}}")
endforeach()

qt_wrap_cpp(moc_sources ryPlatform/device/DesktopFileBrowser.h TARGET ryPlatform)
target_sources(ryPlatform PRIVATE ${moc_sources})
