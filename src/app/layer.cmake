# The application carries its language packs: a first start has downloaded none yet, and iOS never does.
include(LanguagePacks)
set(packs)
foreach(language en_US de_DE)
    list(APPEND packs ${CMAKE_CURRENT_BINARY_DIR}/locale/${language}.qm)
    qelvo_add_language_pack(${CMAKE_CURRENT_BINARY_DIR}/locale/${language}.qm)
endforeach()
qt_add_resources(Qelvo LanguagePacks PREFIX / BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${packs})
