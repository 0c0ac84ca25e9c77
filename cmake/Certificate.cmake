# qelvo_generate_certificate(STEM) makes STEM.pem and STEM.key unless they exist: a self-signed certificate that is good
# for the loopback addresses only. A client trusts it by naming the .pem file in QELVO_CA_FILE.

include_guard()
find_program(OPENSSL_PROGRAM openssl REQUIRED)

function(qelvo_generate_certificate stem)
    if(EXISTS ${stem}.pem AND EXISTS ${stem}.key)
        return()
    endif()
    cmake_path(GET stem PARENT_PATH folder)
    cmake_path(GET stem FILENAME name)
    file(MAKE_DIRECTORY ${folder})
    execute_process(
        COMMAND ${OPENSSL_PROGRAM} req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 3650
            -subj "/CN=Qelvo ${name}" -addext "subjectAltName=DNS:localhost,IP:127.0.0.1"
            -addext "basicConstraints=critical,CA:FALSE" -keyout ${stem}.key -out ${stem}.pem
        ERROR_QUIET
        COMMAND_ERROR_IS_FATAL ANY)
endfunction()
