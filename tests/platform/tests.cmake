qt_add_translations(test_platform TS_FILES platform/fr_FR.ts RESOURCE_PREFIX /locale LRELEASE_OPTIONS -silent)
