#pragma once
// An engine with every headless service installed, as tests of components and scenes use it.

#include <cstdint>
#include <memory>

#include "app/ui_services.hpp"
#include "assets/cosmetic_icons.hpp"
#include "assets/sound_bank.hpp"
#include "assets/sprite_library.hpp"
#include "backends/bullet/bullet_physics_world.hpp"
#include "platform/audio.hpp"
#include "platform/scripted_ads.hpp"
#include "platform/engine.hpp"
#include "platform/input.hpp"
#include "platform/render.hpp"
#include "platform/screen.hpp"
#include "platform/ui/ui_system.hpp"
#include "platform/url.hpp"

namespace testing_support {

inline std::unique_ptr<engine::Engine> makeHeadlessEngine(uint64_t seed = 1) {
  auto engine = std::make_unique<engine::Engine>(seed);
  engine->setPhysics(std::make_unique<engine::BulletPhysicsWorld>());
  engine->install<engine::Screen>(std::make_unique<engine::HeadlessScreen>());
  app::installUiServices(*engine);
  engine->install<engine::Renderer>(std::make_unique<engine::HeadlessRenderer>());
  engine->install(std::make_unique<assets::SpriteLibrary>());
  engine->install<engine::AdService>(std::make_unique<engine::ScriptedAds>(&engine->log(), seed));
  engine->install(std::make_unique<assets::CosmeticIcons>());
  return engine;
}

}  // namespace testing_support
