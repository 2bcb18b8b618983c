// Linked into every program of a sanitized build, to keep the system's libraries out of the findings.

#include <cstdlib>

// The OpenGL driver keeps allocations reachable only from its own module, so that module has to stay loaded.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// A race in a forked game must end that process, or its test would never hear of it.
extern "C" const char* __tsan_default_options() { return "halt_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

#ifdef __SANITIZE_THREAD__
// The software rasteriser's own threads are not instrumented.
[[maybe_unused]] static const int kNoRasterThreads = setenv("LP_NUM_THREADS", "0", 1);
#endif
