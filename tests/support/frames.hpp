#pragma once
// Frames for tests: the length of one frame at 60 frames a second, and a run of frames.

#include "engine/engine.hpp"

namespace testing_support {

inline constexpr double kFrame = 1.0 / 60;

// Runs `count` frames of `frameTime` seconds each.
inline void runFrames(engine::Engine& engine, int count, double frameTime = kFrame) {
  for (int i = 0; i < count; ++i) engine.runFrame(frameTime);
}

}  // namespace testing_support
