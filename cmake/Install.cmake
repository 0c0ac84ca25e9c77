# Installs the program, and what a module author builds against with find_package(Qelvo).

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(headers ${CMAKE_INSTALL_INCLUDEDIR}/Qelvo)
set(config ${CMAKE_INSTALL_LIBDIR}/cmake/Qelvo)

set_target_properties(qelvo PROPERTIES INSTALL_RPATH $ORIGIN/../${CMAKE_INSTALL_LIBDIR})
install(TARGETS qelvo)
install(TARGETS Qelvo EXPORT QelvoTargets INCLUDES DESTINATION ${headers})
install(TARGETS QelvoCamera QelvoWebEngine DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY src/ DESTINATION ${headers} FILES_MATCHING PATTERN *.h)
install(FILES ${QELVO_HEADER_IDENTITY} DESTINATION ${headers}/ryPlatform/classes)

write_basic_package_version_file(QelvoConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(EXPORT QelvoTargets NAMESPACE Qelvo:: DESTINATION ${config})
install(FILES cmake/QelvoConfig.cmake cmake/QelvoPackage.cmake cmake/QelvoCheckEntry.cmake cmake/LanguagePacks.cmake
    ${PROJECT_BINARY_DIR}/QelvoConfigVersion.cmake DESTINATION ${config})
install(DIRECTORY ${QELVO_TEXTS_DIR} DESTINATION ${config})
