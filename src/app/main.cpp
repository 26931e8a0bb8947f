// featherline: the game. Everything but signal handling lives in app::runGame.

#include <csignal>
#include <iostream>

#include "app/game_app.hpp"

namespace {
volatile std::sig_atomic_t g_stop = 0;  // set by SIGINT/SIGTERM; the loop ends and progress is committed
void requestStop(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGINT, requestStop);
  std::signal(SIGTERM, requestStop);
  return app::runGame(argc, argv, std::cout, std::cerr, &g_stop);
}
