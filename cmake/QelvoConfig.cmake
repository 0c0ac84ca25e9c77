# What find_package(Qelvo) gives: the target Qelvo::Qelvo, qelvo_add_package and qelvo_add_language_pack.

include(CMakeFindDependencyMacro)
find_dependency(Qt6 6.4 COMPONENTS Core Gui LinguistTools Network Qml Quick Svg)

set(QELVO_TEXTS_DIR ${CMAKE_CURRENT_LIST_DIR}/locale)
include(${CMAKE_CURRENT_LIST_DIR}/QelvoTargets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/QelvoPackage.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/LanguagePacks.cmake)
