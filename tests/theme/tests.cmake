set_property(SOURCE ${folder}/DefaultThemeTest.cpp PROPERTY
    COMPILE_DEFINITIONS QELVO_LOCALE_DIRECTORY="${PROJECT_SOURCE_DIR}/src/app/locale"
    QELVO_KEYS_DOCUMENT="${PROJECT_SOURCE_DIR}/docs/languages.md")

add_dependencies(test_${folder} Qelvo_DynamicSkin_Harbour)
get_target_property(example_skin Qelvo_DynamicSkin_Harbour QELVO_PACKAGE_FILE)
set_property(SOURCE ${folder}/ExampleSkinTest.cpp PROPERTY COMPILE_DEFINITIONS QELVO_EXAMPLE_SKIN="${example_skin}")
