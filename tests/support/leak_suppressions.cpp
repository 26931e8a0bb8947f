// Allocations that LeakSanitizer may ignore in the test binary: state that system libraries keep for the life
// of the process. SDL opens D-Bus whenever one of its subsystems starts, and libdbus frees its global state
// only in dbus_shutdown(), which SDL leaves to the program (so the sanitizer build would report it at exit).

extern "C" __attribute__((used)) const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
