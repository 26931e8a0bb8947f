// What the canvas puts on screen through Draw2D: order, sizes at the canvas scale, shadows, the pressed and
// disabled looks, fading groups and clipped scroll views.

#include <gtest/gtest.h>

#include "engine/ui/scroll_rect.hpp"
#include "support/recording_draw2d.hpp"
#include "support/ui_fixture.hpp"

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;
using testing_support::DrawCall;
using testing_support::RecordingDraw2D;
using testing_support::UiTest;

namespace {

// Builds a canvas, has drawOverlay paint it into a recorder instead of a window, and checks the
// recorded calls by position, since their order is the back-to-front order on screen. Changes to
// active, enabled or interactable show in the next draw() without a frame, but raw mouse input
// needs frame() first. Rectangles are in screen pixels with y down, while elements are placed in
// canvas units with y up.
class UiDraw : public UiTest {
 public:
  // Each call starts with an empty recorder and returns it by value, so a recording kept by a test
  // stays as it was when the scene changes later.
  RecordingDraw2D draw() {
    RecordingDraw2D recorder;
    ui().drawOverlay(recorder);
    return recorder;
  }
};

TEST_F(UiDraw, ElementsDrawBackToFrontAtTheCanvasScaleWithTheShadowUnderItsGraphic) {
  screen->resize(1920, 1080);  // twice the reference size
  ui::addImage(*canvas, ui::ElementDef::fill("Backdrop"), {0.1f, 0.1f, 0.2f, 1.0f});
  ui::Button& button = ui::addButton(*canvas, ui::ElementDef::at("Play", {0.0f, 0.0f}, {100.0f, 40.0f}), "Play");
  ui::Shadow& shadow = button.gameObject().addComponent<ui::Shadow>();
  const RecordingDraw2D drawn = draw();
  // Backdrop, shadow, button face and label, in that order; the indices below depend on it.
  ASSERT_EQ(drawn.calls.size(), 4u);
  EXPECT_EQ(drawn.calls[0].rect.width, 1920.0f);                   // the backdrop first
  const DrawCall& shade = drawn.calls[1];
  const DrawCall& face = drawn.calls[2];
  EXPECT_EQ(face.rect.x, 960.0f - 100.0f);                          // 200 x 80 pixels around the centre
  EXPECT_EQ(face.rect.width, 200.0f);
  EXPECT_EQ(shade.rect.x, face.rect.x + 6.0f);                      // (3, -3) units: right and down
  // An offset of -3 units points down in the canvas, and screen y grows downward, so at scale 2 it
  // becomes +6 pixels.
  EXPECT_EQ(shade.rect.y, face.rect.y + 6.0f);
  EXPECT_EQ(shade.color, shadow.effectColor);
  EXPECT_NE(face.sprite, nullptr);                                  // the rounded panel look
  EXPECT_EQ(drawn.calls[3].text, "Play");
  EXPECT_EQ(drawn.calls[3].size, 22.0f * 2.0f);

  shadow.setEnabled(false);
  EXPECT_EQ(draw().calls.size(), 3u);
  button.gameObject().setActive(false);
  // The label hangs below the button and goes with it, which leaves only the backdrop.
  EXPECT_EQ(draw().calls.size(), 1u);
}

TEST_F(UiDraw, AButtonShowsWhetherItIsHoveredPressedOrDisabled) {
  ui::ButtonLook look;
  // Not white, so a state colour that replaced the look instead of multiplying it would be
  // noticed.
  look.color = {0.5f, 1.0f, 1.0f, 1.0f};
  ui::Button& button = ui::addButton(*canvas, ui::ElementDef::at("Fly", {0.0f, 0.0f}, {100.0f, 40.0f}), "", look);
  // Draws afresh on every call, so each check sees the button's state at that moment.
  auto faceTint = [&] { return draw().of(DrawCall::Kind::Image).at(0).color; };
  EXPECT_EQ(faceTint(), look.color);
  input().mouseMove(at({0.0f, 0.0f}));
  frame();
  EXPECT_EQ(faceTint(), ui::multiply(look.color, button.colors.highlighted));
  down(at({0.0f, 0.0f}));
  EXPECT_EQ(faceTint(), ui::multiply(look.color, button.colors.pressed));
  up(at({0.0f, 0.0f}));
  // The pointer still rests on the button, so this also shows that disabled wins over highlighted.
  button.interactable = false;
  EXPECT_EQ(faceTint(), ui::multiply(look.color, button.colors.disabled));
}

TEST_F(UiDraw, AGroupFadesEverythingBelowItAndInvisibleImagesAreNotDrawn) {
  ui::Image& panel = ui::addImage(*canvas, ui::ElementDef::fill("Panel"), {1.0f, 1.0f, 1.0f, 0.8f});
  ui::addText(panel.gameObject(), ui::ElementDef::fill("Title"), "Paused", 40.0f, {1.0f, 1.0f, 1.0f, 1.0f});
  ui::addImage(panel.gameObject(), ui::ElementDef::fill("HitArea"), {1.0f, 1.0f, 1.0f, 0.0f});
  ui::addImage(panel.gameObject(), ui::ElementDef::fill("FadedOut"), {1.0f, 1.0f, 1.0f, 0.003f});  // 0.0015 drawn
  // The group is on the panel itself and fades its image too: 0.8 * 0.5 = 0.4, and the title 1.0 *
  // 0.5 = 0.5. HitArea stays at 0 and FadedOut drops to 0.0015, so both are left out and two calls
  // remain.
  panel.gameObject().addComponent<ui::CanvasGroup>().alpha = 0.5f;
  const RecordingDraw2D drawn = draw();
  ASSERT_EQ(drawn.calls.size(), 2u);
  EXPECT_FLOAT_EQ(drawn.calls[0].color.a, 0.4f);
  EXPECT_FLOAT_EQ(drawn.textCall("Paused")->color.a, 0.5f);
}

TEST_F(UiDraw, AScrollViewClipsItsContentAndOnlyItsContent) {
  ui::ScrollRect& view = ui::addScrollView(*canvas, ui::ElementDef::at("Strip", {0.0f, 0.0f}, {200.0f, 100.0f}),
                                           {600.0f, 100.0f}, {0.2f, 0.2f, 0.2f, 1.0f});
  ui::addImage(view.content->gameObject(), ui::ElementDef::fill("Pages"), {1.0f, 0.0f, 0.0f, 1.0f});
  ui::addText(*canvas, ui::ElementDef::at("After", {0.0f, -100.0f}, {200.0f, 30.0f}), "After");
  const RecordingDraw2D drawn = draw();
  ASSERT_EQ(drawn.calls.size(), 5u);
  EXPECT_EQ(drawn.calls[0].kind, DrawCall::Kind::Image);     // the view's own background, unclipped
  EXPECT_EQ(drawn.calls[1].kind, DrawCall::Kind::PushClip);
  // The view is 200 wide around the screen centre at 480, so its left edge is at 480 - 100.
  EXPECT_EQ(drawn.calls[1].rect.x, 380.0f);
  EXPECT_EQ(drawn.calls[1].rect.width, 200.0f);
  // The content keeps its full width in the call; cutting it to the view is left to the clip
  // pushed before it.
  EXPECT_EQ(drawn.calls[2].rect.width, 600.0f);              // the pages, inside the clip
  EXPECT_EQ(drawn.calls[3].kind, DrawCall::Kind::PopClip);
  EXPECT_EQ(drawn.calls[4].text, "After");

  // Content scrolled out of the view cannot be pressed where it is clipped away.
  EXPECT_EQ(ui().hitTest(at({150.0f, 0.0f})), nullptr);
}

}  // namespace
