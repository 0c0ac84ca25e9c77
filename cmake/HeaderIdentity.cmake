# Writes the identity of the library's public headers: the project version and a SHA-256 over the name and content of
# every header that is installed. A package carries the identity that it was built against, and the shell refuses one
# whose identity is not its own, since a class laid out otherwise crashes the program instead of failing to load.
#
# cmake -DHEADERS=<folder> -DLIST=<file> -DVERSION=<version> -DOUTPUT=<file.h> -P HeaderIdentity.cmake
#
# LIST holds the names of the headers below HEADERS, separated by semicolons.

file(READ ${LIST} headers)
list(SORT headers)
set(digests "")
foreach(header IN LISTS headers)
    file(SHA256 ${HEADERS}/${header} digest)
    string(APPEND digests "${digest} ${header}\n")
endforeach()
string(SHA256 identity "${digests}")

string(CONCAT text "#pragma once\n\n// Made by the build from the headers of the library. Any change to one of them changes it.\n"
    "#define QELVO_LIBRARY_IDENTITY \"${VERSION} ${identity}\"\n")
# Left alone when it is the same, so that a build redoes only what depends on a changed identity.
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} written)
endif()
if(NOT written STREQUAL text)
    file(WRITE ${OUTPUT} "${text}")
endif()
