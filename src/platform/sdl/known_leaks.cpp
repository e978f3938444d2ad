// The leak sanitizer asks for this list; other builds never call it. SDL leaves the session bus's library
// initialised on purpose, in case something else in the process uses it.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer chose the name.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
