#pragma once
// An engine with the services of a headless run, installed by the program's own installer, as tests of
// components and scenes use it: what they play is what a headless run of the game plays.

#include <cstdint>
#include <memory>

#include "app/options.hpp"
#include "app/services.hpp"
#include "engine/engine.hpp"

namespace testing_support {

inline std::unique_ptr<engine::Engine> makeHeadlessEngine(uint64_t seed = 1) {
  auto engine = std::make_unique<engine::Engine>(seed);
  app::installHeadlessServices(*engine, app::Options{});
  return engine;
}

}  // namespace testing_support
