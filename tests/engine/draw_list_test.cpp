// What a frame would draw, decided by the engine and seen headless: culling, level of detail, the order of the lists,
// the glows kept, the sun and the particles in view.

#include "engine/draw_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/light.hpp"
#include "engine/mesh_renderer.hpp"
#include "engine/particle_system.hpp"
#include "support/headless_engine.hpp"

using engine::Color;
using engine::DrawList;
using engine::Vec3;

namespace {

// Width over height, then the height in pixels. Under the 60 degree camera, the view at distance z
// reaches z * 0.5774 up and 1.7778 times that sideways.
constexpr engine::DrawView kLandscape{16.0f / 9.0f, 540.0f};

// A camera at the origin looking along +z, 60 degrees high, seeing from 0.3 to 100.
engine::Camera& addCamera(engine::Engine& engine) {
  auto& object = engine.createObject("Main Camera");
  object.setTag(std::string(engine::kMainCameraTag));
  auto& camera = object.addComponent<engine::Camera>();
  camera.farClipPlane = 100.0f;
  return camera;
}

// A unit cube (or another primitive) whose material is named after the object, so a list names what it holds.
engine::MeshRenderer& addShape(engine::Engine& engine, const std::string& name, Vec3 position,
                               Color color = {1, 1, 1, 1}, Color emission = {0, 0, 0, 0},
                               engine::PrimitiveType type = engine::PrimitiveType::Cube) {
  auto& object = engine.createObject(name);
  object.transform().setPosition(position);
  return object.addComponent<engine::MeshRenderer>(engine::primitiveMesh(type),
                                                   engine::makeMaterial(name, color, emission));
}

// Keeps the order of the items. Each item's material is read without a check, so a renderer
// without one must already have been left out of the list.
std::vector<std::string> names(const std::vector<engine::DrawItem>& items) {
  std::vector<std::string> result;
  for (const auto& item : items) result.push_back(item.material->name());
  return result;
}

// Starts from an empty list on every call and runs no frame, so a test sees the effect of a change
// it has just made to the scene.
DrawList build(engine::Engine& engine, engine::DrawView view = kLandscape) {
  DrawList list;
  engine::buildDrawList(engine, engine.service<engine::Renderer>().settings(), view, list);
  return list;
}

TEST(DrawList, OnlyLiveRenderersWhoseBoundsTheViewSeesAreListed) {
  auto engine = testing_support::makeHeadlessEngine();
  addCamera(*engine);
  addShape(*engine, "ahead", {0, 0, 10});
  addShape(*engine, "behind", {0, 0, -10});
  addShape(*engine, "far right", {40, 0, 10});
  // The cube's bounding radius is about 0.87, so it begins at 100.13, just past the far plane at
  // 100.
  addShape(*engine, "past the far plane", {0, 0, 101});
  // The view ends 10.26 to the right here, so the centre lies 0.6 outside it; checking centres
  // alone would drop the cube.
  addShape(*engine, "corner just in", {10 * 1.7778f * 0.5774f + 0.6f, 0, 10});  // its sphere still reaches in
  // From here on the shapes stand well inside the view, 10 ahead and at most 4 up where it reaches
  // 5.77, so only their state can keep them out.
  addShape(*engine, "disabled", {0, 1, 10}).setEnabled(false);
  addShape(*engine, "inactive", {0, 2, 10}).gameObject().setActive(false);
  engine::GameObject& doomed = addShape(*engine, "destroyed", {0, 3, 10}).gameObject();
  addShape(*engine, "no material", {0, 4, 10}).setSharedMaterial(nullptr);
  // Only marks the object; it is freed in the frame run below, and the list must skip it in
  // between.
  engine->destroy(&doomed);

  std::vector<std::string> seen = names(build(*engine).opaque);
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"ahead", "corner just in"}));

  // Once freed, the destroyed renderer leaves the engine's drawables; what is left still draws.
  engine->runFrame(1.0 / 60);
  // Nine shapes were added and one is gone. The disabled, inactive and material-less ones stay
  // registered; they are passed over when a list is built.
  EXPECT_EQ(engine->drawables().meshes.size(), 8u);
  EXPECT_EQ(build(*engine).opaque.size(), 2u);

  // Without a main camera nothing of the scene is drawn.
  engine->findWithTag(engine::kMainCameraTag).front()->setActive(false);
  const DrawList none = build(*engine);
  EXPECT_FALSE(none.hasCamera);
  EXPECT_TRUE(none.opaque.empty());
}

TEST(DrawList, OpaqueFrontToBackByPictureTransparentBackToFrontAndSmallRoundObjectsCoarser) {
  auto engine = testing_support::makeHeadlessEngine();
  addCamera(*engine);
  addShape(*engine, "far", {0, 0, 30});
  addShape(*engine, "near", {0, 0, 5});
  addShape(*engine, "middle", {0, 0, 15});
  // Farther than every plain cube but nearer than the distant ball at 90, so its last place in the
  // list can come only from its picture.
  auto& pictured = addShape(*engine, "pictured", {0, 0, 50});
  engine::Image image;
  image.width = image.height = 1;
  image.rgba = {255, 255, 255, 255};
  pictured.sharedMaterial()->setTexture(engine::makeSprite("white", image));
  addShape(*engine, "glass near", {1, 0, 6}, {1, 1, 1, 0.5f});
  addShape(*engine, "glass far", {1, 0, 40}, {1, 1, 1, 0.5f});
  auto& close = addShape(*engine, "close ball", {-1, 0, 4}, {1, 1, 1, 1}, {}, engine::PrimitiveType::Sphere);
  auto& distant = addShape(*engine, "distant ball", {-1, 0, 90}, {1, 1, 1, 1}, {}, engine::PrimitiveType::Sphere);

  const DrawList list = build(*engine);
  // The untextured group first (front to back), then the pictured one.
  EXPECT_EQ(names(list.opaque),
            (std::vector<std::string>{"close ball", "near", "middle", "far", "distant ball", "pictured"}));
  EXPECT_EQ(names(list.transparent), (std::vector<std::string>{"glass far", "glass near"}));
  // Depth may fall only where the picture changes: here from 90 at the distant ball to 50 at the
  // pictured cube.
  for (size_t i = 1; i < list.opaque.size(); ++i) {
    if (list.opaque[i].picture == list.opaque[i - 1].picture) {
      EXPECT_LE(list.opaque[i - 1].depth, list.opaque[i].depth);
    }
  }
  const auto& closeItem = list.opaque[0];
  const auto& distantItem = list.opaque[4];
  EXPECT_EQ(closeItem.mesh, close.mesh());
  // Without a coarser mesh to fall back on, the comparisons below would prove nothing.
  ASSERT_TRUE(distant.mesh()->lowDetail);
  EXPECT_NE(distantItem.mesh, distant.mesh());
  EXPECT_LT(distantItem.mesh->triangleCount(), distant.mesh()->triangleCount());
  // A taller picture covers more pixels: the same ball at the same distance keeps more detail.
  const DrawList tall = build(*engine, {9.0f / 16.0f, 4000.0f});
  // The narrow view still holds the close ball: at z = 4 it reaches 4 * 0.5774 * 0.5625 = 1.3
  // sideways and the ball is at x = -1. So the distant ball keeps index 4.
  EXPECT_EQ(tall.opaque[4].material->name(), "distant ball");
  EXPECT_GT(tall.opaque[4].mesh->triangleCount(), distantItem.mesh->triangleCount());
}

TEST(DrawList, EmissiveObjectsGlowTheNearestKeptWhenTooManyGlow) {
  auto engine = testing_support::makeHeadlessEngine();
  addCamera(*engine);
  const Color white{1, 1, 1, 1}, bright{0.0f, 0.6f, 0.1f, 1}, faint{0.01f, 0.01f, 0.01f, 1};
  addShape(*engine, "plain", {0, 0, 3}, white);
  // Nearer than every lamp, so if so dim an emission counted, this cube would take a glow and fail
  // the colour check below.
  addShape(*engine, "faint", {0, 0, 3}, white, faint);
  const size_t glowing = engine::kMaxGlows + 20;
  for (size_t i = 0; i < glowing; ++i) {
    // The farthest lamp is made first: with 116 lamps, number 0 stands at 4 + 116 * 0.5 = 62 and
    // the last at 4.5. Keeping simply the first ones made would keep the wrong ones.
    addShape(*engine, "lamp " + std::to_string(i), {0, 0, 4.0f + static_cast<float>(glowing - i) * 0.5f}, white,
             bright);
  }
  const DrawList list = build(*engine);
  ASSERT_EQ(list.glows.size(), engine::kMaxGlows);
  float farthestKept = 0.0f;
  for (const auto& glow : list.glows) {
    farthestKept = std::max(farthestKept, glow.centre.z);
    EXPECT_EQ(glow.color, (Color{bright.r, bright.g, bright.b, 1.0f}));
    EXPECT_NEAR(glow.halfSize, engine::primitiveMesh(engine::PrimitiveType::Cube)->boundsRadius * engine::kGlowSize,
                1e-4f);
  }
  // The kept ones are the nearest: the 20 farthest lamps (z above 4 + 96 * 0.5) have none.
  EXPECT_NEAR(farthestKept, 4.0f + static_cast<float>(engine::kMaxGlows) * 0.5f, 1e-3f);
}

TEST(DrawList, TheFirstLiveLightIsTheSunAndParticlesInViewAreListedBackToFront) {
  auto engine = testing_support::makeHeadlessEngine();
  addCamera(*engine);
  // The setting gives the way the light travels, the lighting the way back to the light, hence the
  // minus sign.
  const Vec3 defaultTowards = -glm::normalize(engine::RenderSettings{}.defaultLightDirection);
  EXPECT_LT(glm::length(build(*engine).lighting.towardsLight - defaultTowards), 1e-5f);

  auto& off = engine->createObject("Off").addComponent<engine::Light>();
  off.setEnabled(false);
  auto& sunObject = engine->createObject("Sun");
  sunObject.transform().setEulerAngles({90, 0, 0});  // shining straight down
  auto& sun = sunObject.addComponent<engine::Light>();
  sun.color = {1, 0.5f, 0.25f, 1};
  sun.intensity = 2.0f;
  engine->createObject("Second").addComponent<engine::Light>().color = {0, 0, 1, 1};
  const engine::DrawLighting lighting = build(*engine).lighting;
  EXPECT_LT(glm::length(lighting.towardsLight - Vec3(0, 1, 0)), 1e-4f);
  // The colour times the intensity of 2; the blue second light adds nothing.
  EXPECT_EQ(lighting.lightColor, Vec3(2, 1, 0.5f));

  // The particles exist as soon as emit returns, so no frame needs to run before the list is
  // built.
  auto addEmitter = [&](const char* name, Vec3 position) -> engine::ParticleSystem& {
    auto& object = engine->createObject(name);
    object.transform().setPosition(position);
    auto& system = object.addComponent<engine::ParticleSystem>();
    system.shape = engine::ParticleShape::Sphere;
    system.shapeRadius = 3.0f;
    system.startSize = 0.2f;
    system.emit(40);
    return system;
  };
  // All 40 are in view: the nearest can be at z = 17, where the view reaches 9.8 up, against a
  // radius of 3.
  addEmitter("in view", {0, 0, 20});
  addEmitter("behind", {0, 0, -20});
  const DrawList list = build(*engine);
  ASSERT_EQ(list.particles.size(), 40u);
  for (size_t i = 1; i < list.particles.size(); ++i) {
    EXPECT_GE(list.particles[i - 1].centre.z, list.particles[i].centre.z);
  }
}

}  // namespace
