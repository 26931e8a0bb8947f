// What LeakSanitizer may ignore in the test binary.
//
// State that system libraries keep for the life of the process: SDL opens D-Bus whenever one of its subsystems
// starts, and libdbus frees its global state only in dbus_shutdown(), which SDL leaves to the program (so the
// sanitizer build would report it at exit).
//
// And the final check of a process that drew with Mesa's software rasteriser: now and then LeakSanitizer's
// stop-the-world tracer crashes at exit among llvmpipe's worker threads ("Tracer caught signal 11"), failing a
// test that has passed. What such a check would find there is the driver's own, suppressed in lsan.supp anyway;
// the headless tests, where our leaks would show, keep their check.

#include <fstream>
#include <string>

extern "C" __attribute__((used)) const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

extern "C" __attribute__((used)) int __lsan_is_turned_off() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find("libgallium") != std::string::npos || line.find("swrast_dri") != std::string::npos) return 1;
  }
  return 0;
}
