#pragma once
// A headless engine for UI tests, with a screen whose size a test may change and helpers that press, move
// and let go of pointers as a player would (each through the next frame's input step).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_builder.hpp"
#include "engine/ui/ui_system.hpp"
#include "support/headless_engine.hpp"
#include "support/recorder.hpp"

namespace testing_support {

// A screen of any size: a resizable window.
class SizedScreen final : public engine::Screen {
 public:
  SizedScreen(int width, int height) : m_width(width), m_height(height) {}
  int width() const override { return m_width; }
  int height() const override { return m_height; }
  engine::Orientation orientation() const override {
    return m_height > m_width ? engine::Orientation::Portrait : engine::Orientation::LandscapeLeft;
  }
  void setOrientation(engine::Orientation orientation) override {
    const int shortSide = std::min(m_width, m_height);
    const int longSide = std::max(m_width, m_height);
    const bool portrait = orientation == engine::Orientation::Portrait;
    m_width = portrait ? shortSide : longSide;
    m_height = portrait ? longSide : shortSide;
  }
  void resize(int width, int height) {
    m_width = width;
    m_height = height;
  }

 private:
  int m_width;
  int m_height;
};

class UiTest : public ::testing::Test {
 public:
  UiTest() : engine(makeHeadlessEngine()) {
    auto sized = std::make_unique<SizedScreen>(960, 540);
    screen = sized.get();
    engine->install<engine::Screen>(std::move(sized));
    canvas = &engine::ui::addCanvas(*engine);
  }

  // Everything built so far goes (as at a scene load) and a new canvas takes its place.
  void freshScene() {
    if (!engine->scenes().contains("blank")) engine->scenes().add("blank", [](engine::Engine&) {});
    engine->loadSceneNow("blank");
    canvas = &engine::ui::addCanvas(*engine);
    journal.clear();
  }

  engine::Input& input() { return engine->service<engine::Input>(); }
  engine::ui::UiSystem& ui() { return engine->service<engine::ui::UiSystem>(); }
  void frame() { engine->runFrame(1.0 / 60.0); }

  // A button whose press, release and click write "<name>:press" ... into the journal.
  engine::ui::Button& journalButton(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                                    engine::Vec2 size = {100.0f, 40.0f}) {
    engine::ui::Button& button = engine::ui::addButton(parent, engine::ui::ElementDef::at(name, at, size), name);
    button.onPress.add([this, name] { journal.add(name + ":press"); });
    button.onRelease.add([this, name] { journal.add(name + ":release"); });
    button.onClick.add([this, name] { journal.add(name + ":click"); });
    return button;
  }

  // Screen point of a canvas position (canvas centre origin, y up) while the canvas scale is 1.
  static engine::Vec2 at(engine::Vec2 canvasPoint) { return {480.0f + canvasPoint.x, 270.0f - canvasPoint.y}; }
  void down(engine::Vec2 screenPoint, int pointer = engine::Input::kMousePointer) {
    input().pointerDown(pointer, screenPoint);
    frame();
  }
  void move(engine::Vec2 screenPoint, int pointer = engine::Input::kMousePointer) {
    input().pointerMove(pointer, screenPoint);
    frame();
  }
  void up(engine::Vec2 screenPoint, int pointer = engine::Input::kMousePointer) {
    input().pointerUp(pointer, screenPoint);
    frame();
  }
  void tap(engine::Vec2 screenPoint) {
    down(screenPoint);
    up(screenPoint);
  }

  std::unique_ptr<engine::Engine> engine;
  SizedScreen* screen = nullptr;
  engine::GameObject* canvas = nullptr;
  Journal journal;
};

}  // namespace testing_support
