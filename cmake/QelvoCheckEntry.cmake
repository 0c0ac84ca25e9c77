# Fails when a package's library does not export the function that the shell calls to load it. Without the header
# that declares it extern "C", the function gets a C++ name, and the package would build, sign and then never load.
#
# cmake -DNM=<nm> -DLIBRARY=<library.so> -DPACKAGE=<name> -P QelvoCheckEntry.cmake
if(NOT NM)
    message(WARNING "${PACKAGE}: without a tool to list symbols (nm), the build cannot check for qelvoRegisterClasses.")
    return()
endif()
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${PACKAGE}: cannot list the symbols of ${LIBRARY}.")
endif()
if(symbols MATCHES "[ \t]T qelvoRegisterClasses\n")
    return()
endif()

set(remedy "Include \"ryPlatform/classes/PackageEntry.h\" in the source that defines qelvoRegisterClasses.")
if(symbols MATCHES "_Z[0-9]+qelvoRegisterClasses")
    message(FATAL_ERROR "${PACKAGE}: qelvoRegisterClasses has a C++ name, so the shell cannot find it. ${remedy}")
endif()
message(FATAL_ERROR "${PACKAGE}: the library defines no qelvoRegisterClasses, which the shell calls to load it. "
    "${remedy}")
