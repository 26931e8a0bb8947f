// featherline in a browser. The page calls main() once the program's files have arrived and the data folder has been
// read back from the browser's storage; from then on the browser calls one turn of the game per display frame (the loop
// of a desktop would block the page). The page's tilt reading reaches the input before each turn, and a hidden page
// suspends the game at once: no turn runs until it is shown again. A phone held the other way round from the scene
// holds the game the same way while the page asks to turn it.

#include <GLES3/gl3.h>
#include <emscripten.h>

#include <cstring>
#include <iostream>
#include <memory>
#include <vector>

#include "app/game_session.hpp"
#include "app/web_queries.hpp"
#include "backends/web/web_page.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/prefs.hpp"

namespace {

// Where the page mounts the browser's storage; the save lives there.
constexpr const char* kDataDir = "/featherline";

struct WebGame {
  std::unique_ptr<app::GameSession> session;
  bool firstFrameShown = false;
  bool held = false;  // the page covers the game and asks to turn the phone
};

WebGame& game() {
  static WebGame instance;  // the browser's loop outlives main(), so the game
                            // cannot live on its stack
  return instance;
}

void turn() {
  WebGame& web = game();
  if (!web.session || web.held) return;
  engine::Engine& engine = web.session->engine();
  if (const auto tilt = engine::web::pageTilt()) engine.service<engine::Input>().setDeviceAcceleration(*tilt);
  const app::MainLoop::Turn result = web.session->step();
  if (result == app::MainLoop::Turn::Finished) {
    emscripten_cancel_main_loop();
    const int status = web.session->finish();
    web.session.reset();
    engine::web::requestPersist();
    std::cout << "featherline: the game ended (status " << status << ")" << std::endl;
    return;
  }
  if (!web.firstFrameShown && result == app::MainLoop::Turn::Ran && engine.time().frameCount() > 1) {
    web.firstFrameShown = true;
    engine::web::firstFrameShown();
  }
}

}  // namespace

extern "C" {

// The page was hidden (another tab, the phone locked) or is being left: what the game holds is committed now.
EMSCRIPTEN_KEEPALIVE void featherline_suspend() {
  if (game().session) game().session->suspendNow();
}

// The phone is held the other way round from the scene (1) or turned back (0): while held no turn runs, and the first
// one after it counts as a normal frame.
EMSCRIPTEN_KEEPALIVE void featherline_hold(int held) {
  game().held = held != 0;
  if (game().held && game().session) game().session->suspendNow();
}

// For the page's tests and benchmarks (tests/web): where `name` is on the canvas, in CSS pixels from its top-left
// corner (x, y, width, height into `out`): 0 no such object, 1 inactive, 2 a UI element's box, 3 the point a
// world object's centre lands on.
EMSCRIPTEN_KEEPALIVE int featherline_locate(const char* name, float* out) {
  if (!game().session || !name || !out) return 0;
  const app::ObjectOnScreen seen = app::locateObject(game().session->engine(), name);
  out[0] = seen.box.x;
  out[1] = seen.box.y;
  out[2] = seen.box.width;
  out[3] = seen.box.height;
  return static_cast<int>(seen.kind);
}

// The saved integer under `key` (0 when never written), and the scene that runs.
EMSCRIPTEN_KEEPALIVE int featherline_pref_int(const char* key) {
  return game().session && key ? game().session->engine().prefs().getInt(key) : 0;
}

// For the benchmark (bench/web_bench.mjs): runs `count` turns at once, each waited for until the GPU has drawn it
// (a one-pixel read-back), and returns the milliseconds they took.
EMSCRIPTEN_KEEPALIVE double featherline_bench_turns(int count) {
  const double start = emscripten_get_now();
  for (int i = 0; i < count; ++i) {
    turn();
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  }
  return emscripten_get_now() - start;
}

// How many frames the game has run.
EMSCRIPTEN_KEEPALIVE double featherline_frames() {
  return game().session ? static_cast<double>(game().session->engine().time().frameCount()) : 0;
}

EMSCRIPTEN_KEEPALIVE const char* featherline_scene() {
  return game().session ? game().session->engine().sceneName().c_str() : "";
}

}  // extern "C"

int main(int argc, char** argv) {
  std::vector<const char*> args(argv, argv + argc);
  bool hasDataDir = false;
  for (const char* arg : args) hasDataDir = hasDataDir || std::strncmp(arg, "--data-dir", 10) == 0;
  if (!hasDataDir) {
    args.push_back("--data-dir");
    args.push_back(kDataDir);
  }
  int status = 0;
  game().session =
      app::GameSession::start(static_cast<int>(args.size()), args.data(), std::cout, std::cerr, nullptr, status);
  if (!game().session) {
    std::cerr << "featherline: the game did not start (status " << status << ")" << std::endl;
    return status;
  }
  // 0 frames a second: the browser's own display rate. Never returns.
  emscripten_set_main_loop(turn, 0, 1);
  return 0;
}
