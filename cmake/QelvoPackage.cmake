# Builds module and skin packages. This file needs nothing but the target Qelvo::Qelvo and the openssl program, so it
# serves projects outside this one as well.

include_guard(GLOBAL)
find_program(QELVO_OPENSSL openssl REQUIRED)
set_property(GLOBAL PROPERTY QELVO_CHECK_ENTRY ${CMAKE_CURRENT_LIST_DIR}/QelvoCheckEntry.cmake)

# qelvo_generate_key_pair(<stem>)
#
# Makes an Ed25519 pair for development, unless it is there: the private <stem>.key and the public <stem>.pem.
function(qelvo_generate_key_pair stem)
    if(EXISTS ${stem}.key AND EXISTS ${stem}.pem)
        return()
    endif()
    cmake_path(GET stem PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
    if(NOT EXISTS ${stem}.key)
        execute_process(COMMAND ${QELVO_OPENSSL} genpkey -algorithm ed25519 -out ${stem}.key COMMAND_ERROR_IS_FATAL ANY)
    endif()
    execute_process(COMMAND ${QELVO_OPENSSL} pkey -in ${stem}.key -pubout -out ${stem}.pem COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# qelvo_add_package(<name> SOURCES <file>... [OUTPUT <file>] [KEY <file>])
#
# Adds the target <name>, which builds the sources into a library, signs it and packs both. One of the sources defines
# the function of "ryPlatform/classes/PackageEntry.h" and includes that header, and the build fails when the library
# does not export the function under its C name or does not name the headers that it was built against. Resources and
# further libraries go on the target <name>_library.
#
#   OUTPUT  the package; <name>.qpkg in the current build folder by default. The property QELVO_PACKAGE_FILE of the
#           target holds its full path.
#   KEY     the private key (PEM) to sign with; QELVO_SIGNING_KEY by default.
function(qelvo_add_package name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT;KEY" "SOURCES")
    if(NOT arg_OUTPUT)
        set(arg_OUTPUT ${name}.qpkg)
    endif()
    if(NOT arg_KEY)
        set(arg_KEY ${QELVO_SIGNING_KEY})
    endif()
    if(NOT arg_SOURCES OR NOT arg_KEY OR arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "qelvo_add_package(${name}) takes SOURCES, and a KEY unless QELVO_SIGNING_KEY is set.")
    endif()
    cmake_path(ABSOLUTE_PATH arg_OUTPUT BASE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    cmake_path(ABSOLUTE_PATH arg_KEY)
    cmake_path(GET arg_OUTPUT PARENT_PATH output_folder)

    set(contents ${CMAKE_CURRENT_BINARY_DIR}/${name}.contents)
    add_library(${name}_library MODULE ${arg_SOURCES})
    target_link_libraries(${name}_library PRIVATE Qelvo::Qelvo)
    # With "unique" symbols, a newer version of a package would be bound to the statics of the one loaded before it.
    target_compile_options(${name}_library PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
    if(NOT QELVO_SANITIZE)
        target_link_options(${name}_library PRIVATE LINKER:--no-undefined)
    endif()
    # The application has loaded all that the library needs, so no path of the build machine goes into it.
    set_target_properties(${name}_library PROPERTIES
        PREFIX "" OUTPUT_NAME library SUFFIX .so LIBRARY_OUTPUT_DIRECTORY $<1:${contents}> SKIP_BUILD_RPATH ON)

    get_property(check_entry GLOBAL PROPERTY QELVO_CHECK_ENTRY)
    add_custom_command(OUTPUT ${arg_OUTPUT}
        COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DREADELF=${CMAKE_READELF} -DLIBRARY=library.so -DPACKAGE=${name} -P ${check_entry}
        COMMAND ${QELVO_OPENSSL} pkeyutl -sign -rawin -inkey ${arg_KEY} -in library.so -out library.sig
        COMMAND ${CMAKE_COMMAND} -E make_directory ${output_folder}
        COMMAND ${CMAKE_COMMAND} -E tar cf ${arg_OUTPUT} --format=zip library.so library.sig
        WORKING_DIRECTORY ${contents}
        DEPENDS ${name}_library ${arg_KEY} ${check_entry}
        COMMENT "Signing and packing ${name}"
        VERBATIM)
    add_custom_target(${name} ALL DEPENDS ${arg_OUTPUT})
    set_target_properties(${name} PROPERTIES QELVO_PACKAGE_FILE ${arg_OUTPUT})
endfunction()
