// Where UI elements are: canvas scaling from the reference size, anchors and pivots, elements that keep their
// place when the screen changes, and moving one element to another's position across parents.

#include <gtest/gtest.h>

#include "support/expect_near.hpp"
#include "support/ui_fixture.hpp"

namespace ui = engine::ui;
using engine::Vec2;
using testing_support::UiTest;

namespace {

class UiLayout : public UiTest {};

void expectRect(const engine::Rect& actual, engine::Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_F(UiLayout, TheCanvasScalesItsReferenceSizeToTheScreen) {
  struct Case {
    const char* name;
    int width, height;
    Vec2 reference;
    float scale;
  };
  const Case cases[] = {
      {"the logical landscape size", 960, 540, Vec2(0.0f), 1.0f},
      {"a window twice as big", 1920, 1080, Vec2(0.0f), 2.0f},
      {"a wide window: the height decides", 1600, 540, Vec2(0.0f), 1.0f},
      {"a portrait screen for a landscape layout", 540, 960, Vec2(960.0f, 540.0f), 0.5625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screen->resize(c.width, c.height);
    auto& canvasComponent = *canvas->getComponent<ui::Canvas>();
    canvasComponent.referenceSize = c.reference;
    ui::Image& box = ui::addImage(*canvas, ui::ElementDef::at("Box", {100.0f, 50.0f}, {80.0f, 40.0f}), {});
    ui().refreshLayout();
    EXPECT_FLOAT_EQ(canvasComponent.scaleFactor(), c.scale);
    const engine::ui::ScreenBox drawn = box.getComponent<ui::RectTransform>()->screenBox();
    EXPECT_NEAR(drawn.centre.x, c.width / 2.0f + 100.0f * c.scale, 1e-3f);
    EXPECT_NEAR(drawn.centre.y, c.height / 2.0f - 50.0f * c.scale, 1e-3f);  // y up in the UI, down on screen
    EXPECT_NEAR(drawn.size.x, 80.0f * c.scale, 1e-3f);
    EXPECT_NEAR(drawn.pixelsPerUnit, c.scale, 1e-5f);
    engine->destroy(&box.gameObject());
    frame();
  }
}

TEST_F(UiLayout, AnchorsAndPivotsPlaceAndStretchElements) {
  auto rectOf = [](ui::Image& image) { return image.getComponent<ui::RectTransform>()->screenBox().rect(); };
  // Top-right corner, pivot at its own top-right: 10 units in from both edges.
  ui::ElementDef corner = ui::ElementDef::at("Corner", {-10.0f, -10.0f}, {50.0f, 30.0f}, Vec2(1.0f));
  corner.pivot = Vec2(1.0f);
  ui::Image& topRight = ui::addImage(*canvas, corner, {});
  ui::Image& panel = ui::addImage(*canvas, ui::ElementDef::fill("Panel", 20.0f), {});
  ui::Image& inner = ui::addImage(panel.gameObject(), ui::ElementDef::fill("Inner", 5.0f), {});
  ui().refreshLayout();
  expectRect(rectOf(topRight), {960.0f - 10.0f - 50.0f, 10.0f, 50.0f, 30.0f});
  expectRect(rectOf(panel), {20.0f, 20.0f, 920.0f, 500.0f});
  expectRect(rectOf(inner), {25.0f, 25.0f, 910.0f, 490.0f});

  // The screen turns to portrait: anchored elements follow the edges, stretched ones the size.
  screen->setOrientation(engine::Orientation::Portrait);
  frame();
  expectRect(rectOf(topRight), {540.0f - 10.0f - 50.0f, 10.0f, 50.0f, 30.0f});
  expectRect(rectOf(inner), {25.0f, 25.0f, 490.0f, 910.0f});
  EXPECT_NEAR(topRight.getComponent<ui::RectTransform>()->anchoredPosition().x, -10.0f, 1e-4f);
}

TEST_F(UiLayout, MovingAnElementToAnothersWorldPositionWorksAcrossParentsAndScales) {
  // As a pressed button moves onto its shadow's marker, which sits in another, scaled and moved panel.
  screen->resize(1920, 1080);
  ui::Image& button = ui::addImage(*canvas, ui::ElementDef::at("Turbo", {-300.0f, -100.0f}, {80.0f, 80.0f}), {});
  ui::RectTransform& panel = ui::addElement(*canvas, ui::ElementDef::at("Panel", {200.0f, 120.0f}, {300.0f, 200.0f}));
  panel.transform().setLocalScale({0.5f, 0.5f, 1.0f});
  ui::RectTransform& marker = ui::addElement(panel.gameObject(), ui::ElementDef::at("Marker", {40.0f, -30.0f}, {10.0f, 10.0f}));
  ui().refreshLayout();
  button.transform().setPosition(marker.transform().position());
  const Vec2 a = button.getComponent<ui::RectTransform>()->screenBox().centre;
  const Vec2 b = marker.screenBox().centre;
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  // Screen pixels, y up from the bottom: canvas centre (960, 540), panel at +2 * (200, 120), marker at
  // +2 * 0.5 * (40, -30).
  testing_support::expectNear(marker.transform().position(), {960.0f + 400.0f + 40.0f, 540.0f + 240.0f - 30.0f, 0.0f});
}

TEST_F(UiLayout, AHitFollowsRotationAndScaleAndMissesASquashedElement) {
  ui::Image& bar = ui::addImage(*canvas, ui::ElementDef::at("Bar", {0.0f, 0.0f}, {200.0f, 20.0f}), {});
  bar.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});  // now 20 wide and 200 tall
  ui().refreshLayout();
  EXPECT_EQ(ui().hitTest(at({0.0f, 90.0f})), &bar.gameObject());
  EXPECT_EQ(ui().hitTest(at({90.0f, 0.0f})), nullptr);
  EXPECT_NEAR(bar.getComponent<ui::RectTransform>()->screenBox().rotationDegrees, -90.0f, 1e-3f);

  bar.transform().setLocalScale({1.0f, 0.0f, 0.0f});  // a page scaled flat, as the page swiper can leave one
  EXPECT_EQ(ui().hitTest(at({0.0f, 0.0f})), nullptr);
}

}  // namespace
