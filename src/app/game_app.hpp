#pragma once
// The whole program behind main(): options, data folder, engine and services, scenes, script, loop.

#include <csignal>
#include <iosfwd>

namespace app {

// Returns the process exit status. `stop` (may be null) ends the run cleanly once it becomes non-zero.
int runGame(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
            const volatile std::sig_atomic_t* stop = nullptr);

}  // namespace app
