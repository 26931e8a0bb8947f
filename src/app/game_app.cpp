/*
 * Runs one game session from the command line to its exit status, stepping it until its loop
 * finishes and then closing it once.
 */
#include "app/game_app.hpp"

#include "app/game_session.hpp"
#include "engine/host.hpp"

namespace app {

int runGame(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
            const volatile std::sig_atomic_t* stop) {
  int status = 0;
  std::unique_ptr<GameSession> session = GameSession::start(argc, argv, out, err, stop, status);
  // No session means the run ended during preparation; status says how.
  if (!session) return status;
  for (;;) {
    const MainLoop::Turn turn = session->step();
    if (turn == MainLoop::Turn::Finished) break;
    // Blocks for events while suspended instead of spinning through empty turns.
    if (turn == MainLoop::Turn::Suspended) session->host().waitForEvents();
  }
  return session->finish();
}

}  // namespace app
