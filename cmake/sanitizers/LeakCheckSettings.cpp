// Linked into the programs of the sanitized build only. These are defaults: LSAN_OPTIONS may still override them.
//
// The leak check's runtime in GCC 12 guesses the bounds of a thread's dynamic TLS block from a header that glibc put in
// front of each block up to version 2.24. Now those 16 bytes are the allocator's own, and whenever a block happens to
// start 16 bytes past a page boundary, the guess yields a range from near address 0. The tracer then dies scanning it:
// "Tracer caught signal 11 ... LeakSanitizer has encountered a fatal error", about once in a hundred runs.
//
// Nothing goes unscanned without the guess: glibc's dynamic linker takes these blocks from the sanitizer's malloc, and
// the leak check counts everything that the dynamic linker allocated as reachable and scans it.

extern "C" const char* __lsan_default_options()
{
    return "intercept_tls_get_addr=0";
}
