#pragma once
// Internal invariants. A failed ENGINE_ASSERT calls the installed handler (by default: print and abort), so
// tests can turn a broken invariant into a test failure instead of a crash.

namespace engine {

using AssertHandler = void (*)(const char* condition, const char* message, const char* file, int line);

// Installs `handler` (nullptr restores the default) and returns the previous one.
AssertHandler setAssertHandler(AssertHandler handler);

[[noreturn]] void assertFailedAbort(const char* condition, const char* message, const char* file, int line);
void assertFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace engine

#define ENGINE_ASSERT(cond, msg)                                      \
  do {                                                                \
    if (!(cond)) ::engine::assertFailed(#cond, msg, __FILE__, __LINE__); \
  } while (false)
