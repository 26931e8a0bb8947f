/*
 * Calls app::runGame directly and captures its exit status and both output streams.
 */
#include "support/program_run.hpp"

#include <sstream>

#include "app/game_app.hpp"

namespace testing_support {

ProgramRun runProgram(const std::vector<std::string>& args) {
  std::vector<const char*> argv = {"featherline"};
  // The pointers borrow from args, which outlives the call to runGame.
  for (const auto& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  ProgramRun run;
  run.status = app::runGame(static_cast<int>(argv.size()), argv.data(), out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace testing_support
