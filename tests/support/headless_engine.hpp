/*
 * Assembles a ready engine from physics, a headless screen and renderer, UI services, asset
 * libraries and scripted ads, and passes its ownership to the caller.
 */
#pragma once
// An engine with every headless service installed, as tests of components and scenes use it.

#include <cstdint>
#include <memory>

#include "app/ui_services.hpp"
#include "game/assets/cosmetic_icons.hpp"
#include "game/assets/sound_bank.hpp"
#include "game/assets/sprite_library.hpp"
#include "backends/bullet/bullet_physics_world.hpp"
#include "engine/audio.hpp"
#include "engine/scripted_ads.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/render.hpp"
#include "engine/screen.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/url.hpp"

namespace testing_support {

// One seed feeds both the engine and the ads, so a test varies them together.
inline std::unique_ptr<engine::Engine> makeHeadlessEngine(uint64_t seed = 1) {
  auto engine = std::make_unique<engine::Engine>(seed);
  engine->setPhysics(std::make_unique<engine::BulletPhysicsWorld>());
  // The type named here is the one to ask for: service<engine::Screen>() finds this headless
  // screen.
  engine->install<engine::Screen>(std::make_unique<engine::HeadlessScreen>());
  app::installUiServices(*engine);
  engine->install<engine::Renderer>(std::make_unique<engine::HeadlessRenderer>());
  engine->install(std::make_unique<assets::SpriteLibrary>());
  // Borrows the engine's own log, so the ads must not outlive the engine.
  engine->install<engine::AdService>(std::make_unique<engine::ScriptedAds>(&engine->log(), seed));
  engine->install(std::make_unique<assets::CosmeticIcons>());
  return engine;
}

}  // namespace testing_support
