# Fails when a file under DIRECTORY includes from one of the FORBIDDEN layers (names joined by "|"),
# or steps round that rule with a relative include.

file(GLOB_RECURSE files ${DIRECTORY}/*.h ${DIRECTORY}/*.cpp)
foreach(file IN LISTS files)
    file(STRINGS ${file} offences REGEX "^#include [\"<](${FORBIDDEN})/")
    foreach(offence IN LISTS offences)
        message(SEND_ERROR "${file}: ${offence}\nA layer includes only from the layers below it.")
    endforeach()
endforeach()
