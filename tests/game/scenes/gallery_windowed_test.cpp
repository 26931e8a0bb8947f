// The gallery drawn in a real window and read back from its screenshot: the objects are where the camera
// says, in their own colours, with glow, fog, particles, text and sprites.

#include <gtest/gtest.h>

#include <set>

#include "engine/camera.hpp"
#include "engine/material.hpp"
#include "engine/mesh_renderer.hpp"
#include "support/window_fixture.hpp"

using engine::Color;
using engine::Image;
using engine::Vec3;

namespace {

struct Pixel {
  float r, g, b;
};

Pixel at(const Image& image, float x, float y) {
  const int px = std::clamp(static_cast<int>(x), 0, image.width - 1);
  const int py = std::clamp(static_cast<int>(y), 0, image.height - 1);
  const uint8_t* p = &image.rgba[(static_cast<size_t>(py) * static_cast<size_t>(image.width) + static_cast<size_t>(px)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}

engine::GameObject* named(engine::Engine& engine, const std::string& name) {
  for (const auto& object : engine.objects()) {
    if (object->name() == name) return object.get();
  }
  return nullptr;
}

// Where the centre of a named object lands in the picture (screen points equal pixels here).
engine::Vec2 onScreen(engine::Engine& engine, const std::string& name) {
  const engine::Camera* camera = engine::Camera::main(engine);
  const Vec3 p = camera->worldToScreenPoint(named(engine, name)->transform().position());
  return {p.x, p.y};
}

TEST(Windowed, TheGalleryShowsEveryObjectInItsColourWithGlowFogParticlesAndText) {
  auto w = testing_support::WindowedEngine::open();
  ASSERT_TRUE(w);
  ASSERT_TRUE(w.engine->loadSceneNow("gallery"));
  w.run(45);
  std::optional<Image> frame = w.renderer().lastFrame();
  ASSERT_TRUE(frame);
  ASSERT_EQ(frame->width, 960);
  ASSERT_EQ(frame->height, 540);

  // Not blank: a real picture has thousands of distinct colours.
  std::set<uint32_t> colours;
  for (size_t i = 0; i < frame->rgba.size(); i += 4 * 7) {
    colours.insert(frame->rgba[i] | frame->rgba[i + 1] << 8 | frame->rgba[i + 2] << 16);
  }
  EXPECT_GT(colours.size(), 1000u);

  struct Expectation {
    const char* object;
    bool (*looksRight)(Pixel);
    const char* what;
  };
  const Expectation row[] = {
      {"Cube", [](Pixel p) { return p.r > 0.45f && p.r > 2.5f * p.g && p.r > 2.5f * p.b; }, "red"},
      {"Sphere", [](Pixel p) { return p.r > 0.85f && p.g > 0.35f && p.b < 0.35f; }, "glowing orange"},
      {"Cylinder", [](Pixel p) { return p.b > 0.5f && p.b > 1.6f * p.r && p.b > 1.3f * p.g; }, "blue"},
      {"Capsule", [](Pixel p) { return p.r > 0.3f && p.b > 0.45f && p.g < 0.6f * p.b; }, "purple"},
      {"Quad", [](Pixel p) { return p.r > 0.6f && p.g > 0.45f && p.b < 0.45f; }, "the star of its texture"},
  };
  for (const Expectation& e : row) {
    const engine::Vec2 p = onScreen(*w.engine, e.object);
    const Pixel seen = at(*frame, p.x, p.y);
    EXPECT_TRUE(e.looksRight(seen)) << e.object << " at (" << p.x << ", " << p.y << ") should be " << e.what
                                    << ", is (" << seen.r << ", " << seen.g << ", " << seen.b << ")";
  }

  // The sky behind everything is the camera's background colour.
  const Color sky = engine::Camera::main(*w.engine)->backgroundColor;
  const Pixel top = at(*frame, 480, 4);
  EXPECT_NEAR(top.r, sky.r, 0.02f);
  EXPECT_NEAR(top.g, sky.g, 0.02f);
  EXPECT_NEAR(top.b, sky.b, 0.02f);

  // Fog: the farthest pillar is much closer to the sky than the nearest one.
  std::vector<engine::GameObject*> pillars;
  for (const auto& object : w.engine->objects()) {
    if (object->name() == "Pillar" && object->transform().position().x < 0) pillars.push_back(object.get());
  }
  ASSERT_GE(pillars.size(), 2u);
  auto skyDistance = [&](engine::GameObject* pillar) {
    const Vec3 s = engine::Camera::main(*w.engine)->worldToScreenPoint(pillar->transform().position() + Vec3(0, 1.5f, 0));
    const Pixel p = at(*frame, s.x, s.y);
    return std::abs(p.r - sky.r) + std::abs(p.g - sky.g) + std::abs(p.b - sky.b);
  };
  EXPECT_LT(skyDistance(pillars.back()), 0.5f * skyDistance(pillars.front()));

  // Particles: pink sparks above the fountain.
  const engine::Vec2 fountain = onScreen(*w.engine, "Fountain");
  int pink = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = -60; x <= 60; ++x) {
      const Pixel p = at(*frame, fountain.x + static_cast<float>(x), fountain.y - 40 - static_cast<float>(y));
      if (p.r > 0.8f && p.b > 0.6f && p.g < 0.72f) ++pink;
    }
  }
  EXPECT_GT(pink, 150);

  // Text: the white title on its dark panel.
  int white = 0, dark = 0;
  for (int y = 20; y < 66; ++y) {
    for (int x = 30; x < 300; ++x) {
      const Pixel p = at(*frame, static_cast<float>(x), static_cast<float>(y));
      if (p.r > 0.9f && p.g > 0.9f && p.b > 0.9f) ++white;
      if (p.r < 0.3f && p.g < 0.35f) ++dark;
    }
  }
  EXPECT_GT(white, 400);
  EXPECT_GT(dark, 2000);

  // Glow: just outside the sphere's edge the picture is warmer with its emission than without.
  const engine::Vec2 sphere = onScreen(*w.engine, "Sphere");
  const float radius = 1.6f * 0.5f;
  const Vec3 edge = engine::Camera::main(*w.engine)->worldToScreenPoint(
      named(*w.engine, "Sphere")->transform().position() + Vec3(0, radius * 1.25f, 0));
  const Pixel withGlow = at(*frame, edge.x, edge.y);
  auto material = named(*w.engine, "Sphere")->getComponent<engine::MeshRenderer>()->sharedMaterial();
  material->setColor(engine::kEmissionColorName, Color{0, 0, 0, 1});
  w.run(1);
  const Pixel withoutGlow = at(*w.renderer().lastFrame(), edge.x, edge.y);
  EXPECT_GT(withGlow.r + withGlow.g - withoutGlow.r - withoutGlow.g, 0.08f) << "at (" << sphere.x << ", " << edge.y << ")";
}

TEST(Windowed, SettingTheOrientationReshapesTheWindowAndTheFramesDrawn) {
  auto w = testing_support::WindowedEngine::open();
  ASSERT_TRUE(w);
  ASSERT_TRUE(w.engine->loadSceneNow("gallery"));
  auto& screen = w.engine->service<engine::Screen>();
  EXPECT_EQ(screen.width(), 960);
  EXPECT_EQ(screen.height(), 540);

  screen.setOrientation(engine::Orientation::Portrait);
  w.window->pumpEvents(*w.engine);
  w.run(2);
  EXPECT_EQ(screen.orientation(), engine::Orientation::Portrait);
  EXPECT_EQ(screen.width(), 540);
  EXPECT_EQ(screen.height(), 960);
  std::optional<Image> portrait = w.renderer().lastFrame();
  ASSERT_TRUE(portrait);
  EXPECT_EQ(portrait->width, w.window->pixelWidth());
  EXPECT_EQ(portrait->height, w.window->pixelHeight());
  EXPECT_LT(portrait->width, portrait->height);
  // The camera takes the new shape: its centre ray still hits the middle of the picture.
  const Vec3 middle = engine::Camera::main(*w.engine)->worldToScreenPoint(
      engine::Camera::main(*w.engine)->screenPointToRay({270, 480}).pointAt(10));
  EXPECT_NEAR(middle.x, 270, 0.5f);

  screen.setOrientation(engine::Orientation::LandscapeLeft);
  w.window->pumpEvents(*w.engine);
  w.run(1);
  EXPECT_EQ(screen.width(), 960);
  EXPECT_EQ(screen.height(), 540);
  EXPECT_EQ(w.renderer().lastFrame()->width, w.window->pixelWidth());
}

}  // namespace
