#pragma once
// Recordings of runs (--record FILE, --replay FILE): what a run started from, the input of each frame as it
// reached the input service, the screen's size and each frame's length, and how the run ended.
//
// The file is text, one item a line, strings in double quotes (\" \\ \n and \xHH inside):
//
//   featherline-replay 1                    the format and its version
//   seed 42                                 the run's randomness, scene, frame rate and ad plan
//   scene "secondMode"
//   fps 60
//   ads ""
//   recorded headless                       or window: informative only
//   screen 960 540                          the screen's size when the first scene was built
//   save "Score" int 5                      the saved progress the run started from, one key a line
//   save "Skin" text "Skin3"
//   turn 540 960                            the screen's size after each turn made while building it
//   begin
//   key Space down                          a frame: input in the order it came (key, down, move, up,
//   pointer 480 270                           mouse, touches, pointer, tilt, stick, axis, release, tuning),
//   screen 960 540                            the screen's size when it changed, its turns, then its length
//   frame 0.016666666666666666
//   ...
//   after 600                               the frames played, where the player was, and every saved
//   player 1.5 0 300.25                     value at the end ("player none" without a player)
//   save "Score" int 40
//   end
//
// Numbers are written so that they read back to the very same bits; a replay refuses a file of another
// format version and one cut off before its end line. Lines may end with CR LF (a mail program's doing).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.hpp"
#include "engine/math.hpp"
#include "engine/prefs.hpp"

namespace app {

inline constexpr int kReplayFormatVersion = 1;
inline constexpr const char* kReplayMagic = "featherline-replay";
// Larger files are refused before they are read: an hour of play in a window, the mouse moving all along, is
// about 12 MB, and a file of this size takes some 200 MB of memory once read.
inline constexpr size_t kMaxReplayBytes = 64u << 20;

struct ScreenSize {
  int width = 0;
  int height = 0;
  bool operator==(const ScreenSize& other) const { return width == other.width && height == other.height; }
  bool operator!=(const ScreenSize& other) const { return !(*this == other); }
};

struct ReplayStart {
  uint64_t seed = 0;
  std::string scene;
  int fps = 60;
  std::string ads;
  bool windowed = false;
  ScreenSize screen;
  std::vector<engine::PrefEntry> saved;
  std::vector<ScreenSize> turns;
};

struct ReplayFrame {
  std::vector<engine::InputFeed> inputs;  // fed before the frame, in order
  std::optional<ScreenSize> screen;       // the screen's size from this frame on, when it changed
  std::vector<ScreenSize> turns;          // the size after each turn of the screen during the frame
  double seconds = 0;                     // the frame's real time
};

struct ReplayEnd {
  int64_t frames = 0;
  std::optional<engine::Vec3> player;
  std::vector<engine::PrefEntry> saved;
};

struct Replay {
  ReplayStart start;
  std::vector<ReplayFrame> frames;
  ReplayEnd end;
};

// The text of each part, in the order a recording writes them.
std::string replayStartText(const ReplayStart& start);
std::string replayFrameText(const ReplayFrame& frame);
std::string replayEndText(const ReplayEnd& end);

// The replay in `text`; `name` is the file's name for messages. Nothing, with `error` set to one line, for
// text that is not a replay, of another version, malformed or cut off.
std::optional<Replay> parseReplay(std::string_view text, const std::string& name, std::string& error);
// The same from a regular file of at most kMaxReplayBytes.
std::optional<Replay> loadReplay(const std::string& path, std::string& error);

}  // namespace app
