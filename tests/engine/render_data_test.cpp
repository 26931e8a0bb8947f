// Cameras, materials, renderers and meshes as plain data, headless: what game components read and change.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/material.hpp"
#include "engine/mesh.hpp"
#include "engine/mesh_renderer.hpp"
#include "engine/render.hpp"
#include "engine/screen.hpp"
#include "support/headless_engine.hpp"

using engine::Camera;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

// Rounding can push the dot product of two unit vectors slightly above 1, where acos returns NaN,
// so it is clamped first.
float degreesBetween(Vec3 a, Vec3 b) {
  return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

Camera& addCamera(engine::Engine& engine, const char* name, Vec3 position, Vec3 euler, bool tagged = true) {
  auto& object = engine.createObject(name);
  if (tagged) object.setTag("MainCamera");
  object.transform().setPosition(position);
  object.transform().setEulerAngles(euler);
  return object.addComponent<Camera>();
}

// Expected directions are built from the camera's own axes and the screen's size, so the same
// checks hold for wide and tall screens and for a turned camera.
TEST(Camera, RaysThroughTheCentreAndTheCornersFollowTheFieldOfViewAndTheScreen) {
  struct Case {
    engine::Orientation orientation;
    float fov;
    Vec3 euler;
  };
  const Case cases[] = {
      {engine::Orientation::LandscapeLeft, 60.0f, {0, 0, 0}},
      {engine::Orientation::Portrait, 90.0f, {0, 0, 0}},
      {engine::Orientation::LandscapeLeft, 40.0f, {20, 90, 0}},  // turned right and pitched down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fov);
    auto engine = testing_support::makeHeadlessEngine();
    // The orientation is set before the width and height are read, since the expected corner
    // depends on their ratio.
    engine->service<engine::Screen>().setOrientation(c.orientation);
    Camera& camera = addCamera(*engine, "Main Camera", {1, 2, 3}, c.euler);
    camera.fieldOfView = c.fov;
    const auto& screen = engine->service<engine::Screen>();
    const float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
    const Vec3 forward = camera.transform().forward();

    const engine::Ray centre = camera.screenPointToRay({w / 2, h / 2});
    EXPECT_LT(degreesBetween(centre.direction, forward), 1e-3f);
    // Rays start on the near plane, not at the camera itself, so the origin is offset along
    // forward by nearClipPlane.
    EXPECT_NEAR(glm::length(centre.origin - (Vec3(1, 2, 3) + forward * camera.nearClipPlane)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(centre.direction), 1.0f, 1e-5f);

    // The top-left corner: up by half the vertical field of view, left by the horizontal one.
    const engine::Ray corner = camera.screenPointToRay({0, 0});
    const Vec3 up = camera.transform().up(), right = camera.transform().right();
    const float tanHalf = std::tan(glm::radians(c.fov / 2));
    // The field of view is vertical, so the sideways part is scaled by w / h. At 90 degrees
    // tanHalf is 1, and the corner lies one unit up and w / h units left for each unit forward.
    const Vec3 expected = glm::normalize(forward + up * tanHalf - right * tanHalf * (w / h));
    EXPECT_LT(degreesBetween(corner.direction, expected), 1e-3f);

    // Round trip: a point along a ray lands back on the screen point it came from.
    for (Vec2 point : {Vec2(0, 0), Vec2(w, h), Vec2(w * 0.25f, h * 0.8f)}) {
      const Vec3 back = camera.worldToScreenPoint(camera.screenPointToRay(point).pointAt(17.0f));
      EXPECT_NEAR(back.x, point.x, 1e-2f);
      EXPECT_NEAR(back.y, point.y, 1e-2f);
      // The third component is positive for a point in front of the camera.
      EXPECT_GT(back.z, 0.0f);
    }
  }
}

TEST(Camera, TheMainCameraIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
  auto engine = testing_support::makeHeadlessEngine();
  EXPECT_EQ(Camera::main(*engine), nullptr);
  // Made first and left untagged, so picking the first camera of any kind would fail the checks
  // below.
  Camera& untagged = addCamera(*engine, "Side", {0, 0, 0}, {0, 0, 0}, false);
  Camera& first = addCamera(*engine, "First", {0, 0, 0}, {0, 0, 0});
  Camera& second = addCamera(*engine, "Second", {0, 0, 0}, {0, 0, 0});
  (void)untagged;
  EXPECT_EQ(Camera::main(*engine), &first);
  // The two cameras drop out in different ways, one by disabling the component and the other by
  // deactivating its object. The search runs afresh on each call, so the answer changes at once.
  first.setEnabled(false);
  EXPECT_EQ(Camera::main(*engine), &second);
  second.gameObject().setActive(false);
  EXPECT_EQ(Camera::main(*engine), nullptr);
  first.setEnabled(true);
  EXPECT_EQ(Camera::main(*engine), &first);
}

TEST(Material, AChangeIsSeenByEveryRendererThatSharesTheMaterialAndNotByACopy) {
  auto engine = testing_support::makeHeadlessEngine();
  auto shared = engine::makeMaterial("Main", {1, 0, 0, 1});
  auto& a = engine->createObject("A").addComponent<engine::MeshRenderer>(
      engine::primitiveMesh(engine::PrimitiveType::Cube), shared);
  auto& b = engine->createObject("B").addComponent<engine::MeshRenderer>(
      engine::primitiveMesh(engine::PrimitiveType::Sphere), shared);
  // The copy is taken while the material is still red, so it must keep red and have no emission
  // colour after the shared one changes.
  auto& c = engine->createObject("C").addComponent<engine::MeshRenderer>(
      engine::primitiveMesh(engine::PrimitiveType::Sphere), shared->clone());

  const Color blue{0, 0, 1, 1}, glow{0.5f, 1, 0.25f, 1};
  shared->setColor(blue);
  shared->setColor(engine::kEmissionColorName, glow);
  for (auto* renderer : {&a, &b}) {
    EXPECT_EQ(renderer->sharedMaterial()->color(), blue);
    EXPECT_EQ(renderer->sharedMaterial()->getColor("_EmissionColor"), glow);
  }
  EXPECT_EQ(c.sharedMaterial()->color(), (Color{1, 0, 0, 1}));
  EXPECT_FALSE(c.sharedMaterial()->hasColor("_EmissionColor"));

  // "_Color" is the main colour under its name; unknown names read as transparent black and 0.
  shared->setColor("_Color", Color{0, 1, 0, 1});
  EXPECT_EQ(a.sharedMaterial()->color(), (Color{0, 1, 0, 1}));
  EXPECT_EQ(shared->getColor("_Nothing"), (Color{0, 0, 0, 0}));
  EXPECT_EQ(shared->getFloat("_Glossiness"), 0.0f);

  // Swapping the material of one renderer leaves the others alone.
  a.setSharedMaterial(c.sharedMaterial());
  // These compare the references themselves, so equal colours would not be enough: B must still
  // hold the original material, and A the very one that C uses.
  EXPECT_EQ(b.sharedMaterial(), shared);
  EXPECT_EQ(a.sharedMaterial(), c.sharedMaterial());
}

TEST(Mesh, EveryPrimitiveIsClosedOrFlatWithOutwardWindingAndTheExpectedSize) {
  struct Case {
    engine::PrimitiveType type;
    Vec3 size;  // extent of the bounding box
  };
  const Case cases[] = {
      {engine::PrimitiveType::Cube, {1, 1, 1}},     {engine::PrimitiveType::Sphere, {1, 1, 1}},
      {engine::PrimitiveType::Cylinder, {1, 2, 1}}, {engine::PrimitiveType::Capsule, {1, 2, 1}},
      {engine::PrimitiveType::Plane, {10, 0, 10}},  {engine::PrimitiveType::Quad, {1, 1, 0}},
  };
  for (const Case& c : cases) {
    const engine::MeshRef mesh = engine::primitiveMesh(c.type);
    SCOPED_TRACE(mesh->name);
    // Asking again gives the same mesh object, not an equal copy.
    EXPECT_EQ(mesh, engine::primitiveMesh(c.type));  // shared
    ASSERT_GT(mesh->triangleCount(), 0u);
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
    // The box starts inside out, so the first vertex replaces both corners whatever its position.
    Vec3 low(1e9f), high(-1e9f);
    for (Vec3 p : mesh->positions) {
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    EXPECT_NEAR(glm::length(high - low - c.size), 0.0f, 1e-4f);
    // Round primitives come with coarser levels for small objects: fewer triangles, the same size.
    size_t triangles = mesh->triangleCount();
    // The levels form a chain that ends in null. Each one is compared with the level before it, so
    // the triangle count must fall at every step, while the radius is held to that of the full
    // mesh.
    for (engine::MeshRef level = mesh->lowDetail; level; level = level->lowDetail) {
      EXPECT_LT(level->triangleCount(), triangles);
      EXPECT_NEAR(level->boundsRadius, mesh->boundsRadius, 0.05f);
      triangles = level->triangleCount();
    }
    for (size_t t = 0; t < mesh->indices.size(); t += 3) {
      const Vec3 a = mesh->positions[mesh->indices[t]], b = mesh->positions[mesh->indices[t + 1]],
                 p = mesh->positions[mesh->indices[t + 2]];
      // The cross product of two edges points to the side set by the winding order, and its length
      // is twice the triangle's area, so a length near zero means the triangle has collapsed.
      const Vec3 face = glm::cross(b - a, p - a);
      ASSERT_GT(glm::length(face), 1e-6f) << "degenerate triangle " << t / 3;
      // All six are convex or flat: every face points away from the centre, or along the flat side's normal.
      const Vec3 outward = c.size.y == 0 ? Vec3(0, 1, 0) : c.size.z == 0 ? Vec3(0, 0, -1) : (a + b + p) / 3.0f;
      ASSERT_GT(glm::dot(face, outward), 0.0f) << "triangle " << t / 3 << " faces inwards";
    }
  }
}

TEST(Renderer, SceneSettingsReturnToTheirDefaultsWhenTheSceneUnloadsAndOverlaysDrawInOrder) {
  auto engine = testing_support::makeHeadlessEngine();
  // Only this scene touches the fog setting. "plain" leaves it alone, so the false seen after the
  // second load has to come from the change of scene.
  engine->scenes().add("foggy", [](engine::Engine& e) { e.service<engine::Renderer>().settings().fog = true; });
  engine->scenes().add("plain", [](engine::Engine&) {});
  auto& renderer = engine->service<engine::Renderer>();
  engine->loadSceneNow("foggy");
  EXPECT_TRUE(renderer.settings().fog);
  engine->loadSceneNow("plain");
  EXPECT_FALSE(renderer.settings().fog);

  // A minimal overlay with a fixed order and nothing to draw, since only its place in the list
  // matters here.
  struct Drawer : engine::OverlayDrawer {
    int order;
    explicit Drawer(int o) : order(o) {}
    int overlayOrder() const override { return order; }
    void drawOverlay(engine::Draw2D&) override {}
  } ads(100), canvas(0), tooltip(0);
  renderer.addOverlay(ads);
  renderer.addOverlay(canvas);
  renderer.addOverlay(tooltip);
  // Adding an overlay twice must neither list it twice nor move it. Canvas and tooltip both have
  // order 0 and stay in the order they were added; had canvas moved to the back of its group,
  // tooltip would come first.
  renderer.addOverlay(canvas);
  EXPECT_EQ(renderer.overlays(), (std::vector<engine::OverlayDrawer*>{&canvas, &tooltip, &ads}));
  renderer.removeOverlay(canvas);
  EXPECT_EQ(renderer.overlays(), (std::vector<engine::OverlayDrawer*>{&tooltip, &ads}));
  // The headless renderer keeps its settings and overlay list but does not draw, so there is no
  // last frame to report.
  EXPECT_FALSE(renderer.draws());
  EXPECT_FALSE(renderer.lastFrame().has_value());
}

}  // namespace
