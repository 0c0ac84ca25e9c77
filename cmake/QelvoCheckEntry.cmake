# Fails when a package's library could not be loaded by the shell: when it does not export the function that the shell
# calls to load it, or does not name the headers that it was built against. Both come from the package header: without
# it the function gets a C++ name, or is declared by hand and the headers go unnamed, and the package would build, sign
# and then never load.
#
# cmake -DNM=<nm> -DREADELF=<readelf> -DLIBRARY=<library.so> -DPACKAGE=<name> -P QelvoCheckEntry.cmake
if(NOT NM)
    message(WARNING "${PACKAGE}: without a tool to list symbols (nm), the build cannot check for qelvoRegisterClasses.")
    return()
endif()
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${PACKAGE}: cannot list the symbols of ${LIBRARY}.")
endif()

set(header "#include \"ryPlatform/classes/PackageEntry.h\"")
if(NOT symbols MATCHES "[ \t]T qelvoRegisterClasses\n")
    if(symbols MATCHES "_Z[A-Za-z0-9_]*qelvoRegisterClasses")
        message(FATAL_ERROR "${PACKAGE}: qelvoRegisterClasses has a C++ name, so the shell cannot find it. "
            "Put ${header} in the source that defines it.")
    endif()
    message(FATAL_ERROR "${PACKAGE}: the library defines no qelvoRegisterClasses, which the shell calls to load it. "
        "Define it in one of its sources, after ${header}, and add the package's classes to the registry there: "
        "void qelvoRegisterClasses(ry::ClassRegistry& registry) { ... }")
endif()

if(NOT READELF)
    message(WARNING "${PACKAGE}: without readelf, the build cannot check that the package names its headers.")
    return()
endif()
execute_process(COMMAND ${READELF} -S --wide ${LIBRARY} OUTPUT_VARIABLE sections RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${PACKAGE}: cannot list the sections of ${LIBRARY}.")
endif()
if(NOT sections MATCHES "\\.qelvo\\.headers")
    message(FATAL_ERROR "${PACKAGE}: the library does not name the headers that it was built against, so the shell "
        "refuses it. Put ${header} in the source that defines qelvoRegisterClasses, in place of a declaration of "
        "your own.")
endif()
