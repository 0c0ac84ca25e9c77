set_property(SOURCE ${folder}/DefaultThemeTest.cpp PROPERTY
    COMPILE_DEFINITIONS QELVO_LOCALE_DIRECTORY="${PROJECT_SOURCE_DIR}/src/app/locale")
