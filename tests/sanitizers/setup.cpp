// Linked into every program of a sanitized build, to keep the system's libraries out of the findings.

#include <cstdlib>

// The OpenGL driver keeps allocations reachable only from its own module, so that module has to stay loaded.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#ifndef __clang__
// GCC 12's runtime guesses the size of a library's thread-local block from the 16 bytes before it, and then scans
// whatever they say, which ends the leak check with a fault. Those blocks are ordinary heap blocks that the check
// reaches all the same, through the thread's table of them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
// A race in a forked game must end that process, or its test would never hear of it.
extern "C" const char* __tsan_default_options() { return "halt_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

#ifdef __SANITIZE_THREAD__
// The software rasteriser's own threads are not instrumented.
[[maybe_unused]] static const int kNoRasterThreads = setenv("LP_NUM_THREADS", "0", 1);
#endif
