# A program for the leak check to end, and the library whose thread-local variable it uses.
add_library(thread_local_library SHARED leaks/subject/ThreadLocal.cpp)
add_executable(leak_check_subject leaks/subject/main.cpp)
target_sources(leak_check_subject PRIVATE ${sanitizer_settings})
set_property(SOURCE leaks/subject/main.cpp PROPERTY
    COMPILE_DEFINITIONS QELVO_THREAD_LOCAL_LIBRARY="$<TARGET_FILE:thread_local_library>")
add_dependencies(test_leaks leak_check_subject thread_local_library)
set_property(SOURCE leaks/LeakCheckTest.cpp PROPERTY
    COMPILE_DEFINITIONS QELVO_LEAK_CHECK_SUBJECT="$<TARGET_FILE:leak_check_subject>")
