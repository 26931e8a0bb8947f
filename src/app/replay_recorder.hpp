#pragma once
// --record FILE: writes what a run starts from, then each frame as it ends (its input as it reached the input
// service, the screen's size and turns, its length), then how the run ended. Each frame is on disk once it
// has run, so a run that is killed loses at most the frame in progress (its file then lacks the end line).
//
// Use: create, wrapScreen when the services are installed, listen to the input service, start before the
// first scene is built, begin once it is, then run the loop with it and finish after it.

#include <fstream>
#include <memory>
#include <string>

#include "app/main_loop.hpp"
#include "app/replay_file.hpp"
#include "app/replay_screen.hpp"

namespace engine {
class Engine;
class Input;
}  // namespace engine

namespace app {

class ReplayRecorder final : public FrameObserver {
 public:
  // A recorder writing to `path` (replaced), or null with `error` set to one line.
  static std::unique_ptr<ReplayRecorder> create(const std::string& path, std::string& error);
  // A recording of a run that never began (it could not start) leaves no empty file behind.
  ~ReplayRecorder() override;
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  // The screen to install in the place of `inner`.
  std::unique_ptr<engine::Screen> wrapScreen(std::unique_ptr<engine::Screen> inner);
  void listen(engine::Input& input);
  // What the run starts from; the screen's size and the turns made until begin() are added to it.
  void start(ReplayStart start);
  // Writes the start: the first scene is built.
  void begin();

  void beforeFrame(double& frameTime) override;
  void afterFrame(double frameTime) override;

  // Writes how the run ended; false, with `error` set, when the file could not be written.
  bool finish(engine::Engine& engine, std::string& error);

 private:
  explicit ReplayRecorder(std::string path) : m_path(std::move(path)) {}
  void write(const std::string& text);

  std::string m_path;
  std::ofstream m_file;
  RecordingScreen* m_screen = nullptr;
  ReplayStart m_start;
  bool m_begun = false;
  bool m_finished = false;
  bool m_inFrame = false;
  ReplayFrame m_frame;
  ScreenSize m_lastSize;
  int64_t m_frames = 0;
};

}  // namespace app
