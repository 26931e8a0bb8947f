// Modal overlays come before the game's UI: no press, script press or shortcut reaches a control while an
// overlay covers the screen, a control held when it came up lets go without a click, and an overlay's strip
// takes the presses on it. The ad service is one such overlay (ads_test); here a curtain stands in for it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/draw2d.hpp"
#include "engine/modal_overlay.hpp"
#include "engine/service.hpp"
#include "support/ui_fixture.hpp"

namespace {

using engine::Vec2;
using testing_support::UiTest;

// Covers the whole screen while down, and its strip, if it has one (the whole screen takes every point).
class Curtain final : public engine::Service, public engine::ModalOverlay {
 public:
  bool down = false;
  std::optional<engine::Rect> strip;

  bool coversScreen() const override { return down; }
  bool coversPoint(Vec2 point, Vec2) const override { return strip && strip->contains(point); }
  std::string describeCover() const override { return "the curtain"; }
};

class ModalOverlay : public UiTest {
 protected:
  ModalOverlay() : curtain(engine->install(std::make_unique<Curtain>())) {}
  Curtain& curtain;
};

TEST_F(ModalOverlay, ACoveredScreenKeepsPressesKeysAndScriptPressesFromTheControlsBeneath) {
  engine::ui::Button& button = journalButton(*canvas, "A", {0.0f, 0.0f});
  button.shortcut = engine::Key::Space;
  curtain.down = true;
  EXPECT_EQ(engine::ModalOverlays(*engine).screenCover(), &curtain);
  tap(at({0.0f, 0.0f}));
  input().setKey(engine::Key::Space, true);
  frame();
  input().setKey(engine::Key::Space, false);
  frame();
  ui().scriptDown(button);
  ui().scriptUp(button, 1);
  frame();
  frame();
  EXPECT_EQ(journal.all(), "");
  curtain.down = false;
  EXPECT_EQ(engine::ModalOverlays(*engine).screenCover(), nullptr);
  tap(at({0.0f, 0.0f}));
  EXPECT_EQ(journal.all(), "A:press A:release A:click");
}

TEST_F(ModalOverlay, AControlHeldWhenTheOverlayComesUpLetsGoWithoutAClick) {
  engine::ui::Button& fly = journalButton(*canvas, "Fly", {0.0f, 0.0f});
  fly.shortcut = engine::Key::Space;
  down(at({0.0f, 0.0f}));
  input().setKey(engine::Key::Space, true);
  frame();
  curtain.down = true;
  up(at({0.0f, 0.0f}));
  input().setKey(engine::Key::Space, false);
  frame();
  EXPECT_EQ(journal.all(), "Fly:press Fly:release");
  EXPECT_FALSE(fly.isPressed());
}

TEST_F(ModalOverlay, AStripTakesThePressesOnItOnly) {
  // A wide button across the bottom edge: the strip covers its middle.
  journalButton(*canvas, "Bottom", {0.0f, -250.0f}, {900.0f, 80.0f});
  curtain.strip = engine::Rect{320.0f, 490.0f, 320.0f, 50.0f};
  tap({480.0f, 530.0f});  // on the strip
  EXPECT_EQ(journal.all(), "");
  tap({480.0f, 480.0f});  // above it
  tap({100.0f, 530.0f});  // beside it
  EXPECT_EQ(journal.all(), "Bottom:press Bottom:release Bottom:click Bottom:press Bottom:release Bottom:click");
}

}  // namespace
