#pragma once
// An engine with every headless service installed, as tests of components and scenes use it.

#include <cstdint>
#include <memory>

#include "platform/engine.hpp"
#include "platform/render.hpp"
#include "platform/screen.hpp"

namespace testing_support {

inline std::unique_ptr<engine::Engine> makeHeadlessEngine(uint64_t seed = 1) {
  auto engine = std::make_unique<engine::Engine>(seed);
  engine->install<engine::Screen>(std::make_unique<engine::HeadlessScreen>());
  engine->install<engine::Renderer>(std::make_unique<engine::HeadlessRenderer>());
  return engine;
}

}  // namespace testing_support
