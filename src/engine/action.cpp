/*
 * Puts a failed action on the log, or drops the report without one.
 */
#include "engine/action.hpp"

#include <string>

#include "engine/log.hpp"

namespace engine {

void reportActionFailure(Log* log, std::string_view what, const char* reason) {
  if (log) log->write(std::string(what) + " failed (" + reason + ")");
}

}  // namespace engine
