#include "app/replay_recorder.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/replay_state.hpp"
#include "engine/assert.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"

namespace app {

std::unique_ptr<ReplayRecorder> ReplayRecorder::create(const std::string& path, std::string& error) {
  std::unique_ptr<ReplayRecorder> recorder(new ReplayRecorder(path));
  recorder->m_file.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!recorder->m_file) {
    error = "cannot write the recording \"" + path + "\" (" + std::strerror(errno) + ")";
    return nullptr;
  }
  return recorder;
}

ReplayRecorder::~ReplayRecorder() {
  if (m_begun || m_finished) return;
  m_file.close();
  std::error_code ignored;
  std::filesystem::remove(m_path, ignored);
}

std::unique_ptr<engine::Screen> ReplayRecorder::wrapScreen(std::unique_ptr<engine::Screen> inner) {
  auto screen = std::make_unique<RecordingScreen>(std::move(inner), [this](ScreenSize size) {
    (m_begun ? m_frame.turns : m_start.turns).push_back(size);
    m_lastSize = size;
  });
  m_screen = screen.get();
  return screen;
}

void ReplayRecorder::listen(engine::Input& input) {
  // Input from outside reaches the service between frames (window events, the script, the bot): what came
  // since the last frame is the input of the next one. What the game feeds itself while it builds the first
  // scene or runs a frame (the saved tilt tuning of a scene) it feeds again in the replay, and is left out.
  input.setFeedListener([this](const engine::InputFeed& call) {
    if (m_begun && !m_inFrame) m_frame.inputs.push_back(call);
  });
}

void ReplayRecorder::start(ReplayStart start) {
  ENGINE_ASSERT(m_screen, "the recorder wraps the screen before the run starts");
  const std::vector<ScreenSize> turns = std::move(m_start.turns);
  m_start = std::move(start);
  m_start.turns = turns;
  m_start.screen = m_lastSize = m_screen->size();
}

void ReplayRecorder::begin() {
  write(replayStartText(m_start));
  m_begun = true;
}

void ReplayRecorder::beforeFrame(double&) {
  ENGINE_ASSERT(m_begun, "the recording begins before the first frame");
  // A window may have been resized between frames.
  const ScreenSize size = m_screen->size();
  if (size != m_lastSize) m_frame.screen = m_lastSize = size;
  m_inFrame = true;
}

void ReplayRecorder::afterFrame(double frameTime) {
  m_inFrame = false;
  m_frame.seconds = frameTime;
  write(replayFrameText(m_frame));
  m_file.flush();
  m_frame = ReplayFrame{};
  ++m_frames;
}

bool ReplayRecorder::finish(engine::Engine& engine, std::string& error) {
  // Input fed after the last frame changed nothing that a frame saw.
  if (!m_begun) write(replayStartText(m_start));
  write(replayEndText(endOfRun(engine, m_frames)));
  m_file.flush();
  m_file.close();
  m_finished = true;
  if (m_file.fail()) {
    error = "cannot write the recording \"" + m_path + "\" (the disk may be full); it is incomplete";
    return false;
  }
  return true;
}

void ReplayRecorder::write(const std::string& text) { m_file << text; }

}  // namespace app
