#pragma once
// What the replay tests share: saved values held as a map, and a small recording made of the format's own
// writers (two frames of a held key in the landscape scene).

#include <map>
#include <string>
#include <vector>

#include "app/replay_file.hpp"

namespace testing_support {

using Saved = std::map<std::string, engine::PrefValue>;

inline Saved asMap(const std::vector<engine::PrefEntry>& entries) {
  Saved saved;
  for (const auto& entry : entries) saved.emplace(entry.key, entry.value);
  return saved;
}

inline std::string smallRecording() {
  app::ReplayStart start;
  start.seed = 7;
  start.scene = "secondMode";
  start.screen = {960, 540};
  app::ReplayFrame frame;
  frame.inputs.push_back({engine::InputFeed::Kind::Key, static_cast<int>(engine::Key::Space), true, {}});
  frame.seconds = 1.0 / 60.0;
  app::ReplayEnd end;
  end.frames = 2;
  return app::replayStartText(start) + app::replayFrameText(frame) + app::replayFrameText(frame) +
         app::replayEndText(end);
}

}  // namespace testing_support
