// The sanitizers ask for these; other builds never call them.

// SDL leaves the session bus's library initialised on purpose, in case something else in the process uses it.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer chose the name.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

// The runtime's own record of the thread-local blocks that libraries loaded at run time get (the GL
// driver's) can hold a range that was never mapped, and the leak checker then crashes as the process ends,
// after every test has passed. Without that record those blocks are still found, as the heap blocks they
// are, through the thread's table that points to them.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer chose the name.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
