/*
 * Routes a failed check to the installed handler, or prints it and aborts when there is none.
 */
#include "engine/assert.hpp"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
AssertHandler g_handler = nullptr;  // the one hook tests replace; everything else goes through services
}

AssertHandler setAssertHandler(AssertHandler handler) {
  // Kept so the caller can put it back afterwards.
  AssertHandler previous = g_handler;
  g_handler = handler;
  return previous;
}

void assertFailedAbort(const char* condition, const char* message, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: internal error: %s (%s)\n", file, line, message, condition);
  std::abort();
}

void assertFailed(const char* condition, const char* message, const char* file, int line) {
  if (g_handler) {
    g_handler(condition, message, file, line);
    // A handler that returns lets execution continue past the failed check.
    return;
  }
  assertFailedAbort(condition, message, file, line);
}

}  // namespace engine
