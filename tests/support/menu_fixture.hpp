#pragma once
// A headless engine for the menu and ad components: stand-in scenes under the names the components load,
// scripted ads, and helpers that run frames or real seconds and build a component on a fresh object.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/scripted_ads.hpp"
#include "support/ad_listener.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"

namespace testing_support {

class MenuTest : public ::testing::Test {
 public:
  MenuTest() : engine(makeHeadlessEngine()) {
    for (const char* name : {"here", "startMenu", "shopScene", "thirdMode", "secondMode", "firstMode"}) {
      engine->scenes().add(name, [](engine::Engine&) {});
    }
    engine->loadSceneNow("here");
  }

  engine::ScriptedAds& ads() { return scriptedAds(*engine); }
  void frames(int n) { runFrames(*engine, n); }
  // Frames until `seconds` of real time have passed.
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
  // A component of type T on a new object named `name`, fields set by `setUp` before it is enabled.
  template <class T, class SetUp>
  T& build(const std::string& name, SetUp setUp) {
    engine::Engine::BuildScope scope(*engine);
    T& component = engine->createObject(name).addComponent<T>();
    setUp(component);
    return component;
  }
  template <class T>
  T& build(const std::string& name) {
    return build<T>(name, [](T&) {});
  }
  // The log lines since the last call, joined with " | ".
  std::string newLines() {
    std::string text;
    const engine::Log& log = engine->log();
    for (uint64_t i = std::max(m_logCursor, log.firstIndex()); i < log.endIndex(); ++i) {
      text += (text.empty() ? "" : " | ") + log.line(i);
    }
    m_logCursor = log.endIndex();
    return text;
  }
  void skipLog() { m_logCursor = engine->log().endIndex(); }

  std::unique_ptr<engine::Engine> engine;

 private:
  uint64_t m_logCursor = 0;
};

}  // namespace testing_support
