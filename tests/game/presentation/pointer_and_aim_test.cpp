// The pointer highlight, the grappling hook the gun aim follows, and the gun aim itself.

#include <gtest/gtest.h>

#include "engine/camera.hpp"
#include "engine/collider.hpp"
#include "engine/input.hpp"
#include "engine/mesh_renderer.hpp"
#include "engine/rigidbody.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/kit/GrapplingHook.hpp"
#include "game/presentation/RotateGun.hpp"
#include "game/presentation/SelectionManager.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"

using engine::Vec2;
using engine::Vec3;

namespace {

using testing_support::kFrame;

// Despite the name, the result is not an angle but the cosine of half the angle between two unit
// rotations: 1 when they are equal, about 0.707 at 90 degrees, 0 at a half turn. Dropping the sign
// makes a quaternion and its negation count as equal.
float angleBetween(engine::Quat a, engine::Quat b) { return std::abs(glm::dot(a, b)); }

// The camera looks at the boxes from ten units in front of the z = 0 plane. The engine is a member
// with an initializer, so it already exists when the constructor body creates the camera.
class PointerScene : public ::testing::Test {
 protected:
  PointerScene() {
    engine::GameObject& eye = engine->createObject("Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 0, -10});
    camera = &eye.addComponent<engine::Camera>();
  }
  // Every box has a collider for the pointer's ray to hit. Without a renderer it can still be hit,
  // but it has no material to change.
  engine::GameObject& box(const char* name, Vec3 at, const char* tag, bool withRenderer = true) {
    engine::GameObject& object = engine->createObject(name);
    object.setTag(tag);
    object.transform().setPosition(at);
    object.addComponent<engine::BoxCollider>();
    if (withRenderer) object.addComponent<engine::MeshRenderer>(nullptr, original);
    return object;
  }
  // The depth is dropped, and a ray cast back through the resulting screen point passes through
  // the object's centre.
  Vec2 screenOf(const engine::GameObject& object) const {
    const Vec3 p = camera->worldToScreenPoint(object.transform().position());
    return {p.x, p.y};
  }
  // The object must have a renderer, since the result of the lookup is used unchecked; the box
  // built without one is never passed in.
  engine::MaterialRef material(const engine::GameObject& object) const {
    return object.getComponent<engine::MeshRenderer>()->sharedMaterial();
  }
  engine::Input& input() { return engine->service<engine::Input>(); }
  // The move alone changes nothing that can be checked; the frame that follows lets the components
  // react to it.
  void pointAt(Vec2 screen) {
    input().movePointerTo(screen);
    engine->runFrame(kFrame);
  }

  std::unique_ptr<engine::Engine> engine = testing_support::makeHeadlessEngine();
  engine::Camera* camera = nullptr;
  engine::MaterialRef original = engine::makeMaterial("Original", {0.5f, 0.5f, 0.5f, 1});
  engine::MaterialRef highlight = engine::makeMaterial("Highlight", {1, 1, 0, 1});
  engine::MaterialRef plain = engine::makeMaterial("Default", {0, 0, 1, 1});
};

TEST_F(PointerScene, OneObjectAtMostIsHighlightedAndTheOneLeftGetsTheDefaultMaterial) {
  engine::GameObject& a = box("A", {-3, 0, 0}, "Selectable");
  engine::GameObject& b = box("B", {3, 0, 0}, "Selectable");
  engine::GameObject& other = box("Other", {0, 3, 0}, "Untagged");
  engine::GameObject& bare = box("Bare", {0, -3, 0}, "Selectable", false);
  auto& pointer = engine->createObject("Pointer").addComponent<game::SelectionManager>();
  pointer.highlightMaterial = highlight;
  pointer.defaultMaterial = plain;

  // The steps build on each other. A box keeps its original material until the pointer has been on
  // it and left, and from then on it shows the default one, so the expected materials hold only in
  // this order.
  struct Step {
    engine::GameObject* over;  // nullptr: empty space
    engine::GameObject* selected;
    engine::MaterialRef a, b;
  };
  const Step steps[] = {
      {&a, &a, highlight, original},   {&a, &a, highlight, original},  // resting on it: highlighted again
      {&b, &b, plain, highlight},                                      // moved over: both change in the same frame
      {&other, nullptr, plain, plain}, {nullptr, nullptr, plain, plain},
      {&bare, &bare, plain, plain},    {nullptr, nullptr, plain, plain},  // no renderer: selected, nothing to change
  };
  for (const Step& s : steps) {
    pointAt(s.over ? screenOf(*s.over) : Vec2(10, 10));
    const std::string where = s.over ? s.over->name() : "nothing";
    EXPECT_EQ(pointer.selection(), s.selected) << where;
    EXPECT_EQ(material(a), s.a) << where;
    EXPECT_EQ(material(b), s.b) << where;
    // This box is hit in the fourth step, but its tag does not match, so it is neither highlighted
    // nor given the default material.
    EXPECT_EQ(material(other), original) << where;
  }
}

TEST_F(PointerScene, TheSceneChoosesTheTagAndAGoneSelectionIsForgotten) {
  engine::GameObject& gem = box("Gem", {0, 0, 0}, "Gem");
  auto& pointer = engine->createObject("Pointer").addComponent<game::SelectionManager>();
  // The tag is set before the first frame and matches only the box of this test.
  pointer.selectableTag = "Gem";
  pointer.highlightMaterial = highlight;
  pointer.defaultMaterial = plain;
  pointAt(screenOf(gem));
  EXPECT_EQ(material(gem), highlight);
  // The object goes away while it is still selected, so the next frame has to drop the selection
  // without restoring a material on it.
  engine->destroy(&gem);
  pointAt({10, 10});
  EXPECT_EQ(pointer.selection(), nullptr);
}

TEST_F(PointerScene, APressFiresTheHookAtWhatItHitsAndLettingGoReleasesIt) {
  // The hook does not ask for a tag: an untagged box is enough to hold it.
  engine::GameObject& anchor = box("Anchor", {2, 1, 0}, "Untagged");
  engine::GameObject& canvas = engine::ui::addCanvas(*engine);
  engine::ui::Button& button =
      engine::ui::addButton(canvas, engine::ui::ElementDef::at("Button", {0, 0}, {100, 60}, {0, 1}), "Button");
  auto& hook = engine->createObject("Hook").addComponent<game::GrapplingHook>();
  engine->runFrame(kFrame);

  struct Case {
    Vec2 at;
    bool grapples;
  };
  const Vec2 buttonCentre = button.gameObject().getComponent<engine::ui::RectTransform>()->screenBox().centre;
  // Only the press on the box may grapple. The presses on the button and on the bare spot must
  // leave the hook loose.
  for (const Case c : {Case{screenOf(anchor), true}, Case{buttonCentre, false}, Case{{900, 500}, false}}) {
    input().pointerDown(engine::Input::kMousePointer, c.at);
    engine->runFrame(kFrame);
    EXPECT_EQ(hook.IsGrappling(), c.grapples) << c.at.x;
    // The camera is at z = -10 and the near face at z = -0.5, so the ray has covered 9.5 of the 10
    // units to the centre at (2, 1, 0). That is 0.95 of the way, giving x = 1.9 and y = 0.95.
    if (c.grapples) {
      // Where the ray from the camera through the box's centre meets its face toward the camera.
      EXPECT_NEAR(glm::distance(hook.GetGrapplePoint(), Vec3(1.9f, 0.95f, -0.5f)), 0.0f, 1e-3f);
    }
    // Letting go in every case, grappled or not, starts the next one with a loose hook; otherwise
    // the first grapple would hide the two misses.
    input().pointerUp(engine::Input::kMousePointer, c.at);
    engine->runFrame(kFrame);
    EXPECT_FALSE(hook.IsGrappling());
  }
  // The reach counts from the hook and not from the camera, which is more than 9 away from the
  // box. This same press grappled in the first case, so only the shorter reach can make it fail.
  hook.maxDistance = 2;  // the anchor is 2.2 from the hook
  input().pointerDown(engine::Input::kMousePointer, screenOf(anchor));
  engine->runFrame(kFrame);
  EXPECT_FALSE(hook.IsGrappling());
}

TEST_F(PointerScene, TheRopePullsTheBodyInWhileItIsStretched) {
  engine::GameObject& swinger = engine->createObject("Swinger");
  auto& body = swinger.addComponent<engine::Rigidbody>();
  swinger.addComponent<engine::SphereCollider>();
  auto& hook = swinger.addComponent<game::GrapplingHook>();
  hook.body = body;
  const Vec3 point{6, 8, 0};
  // Attaching directly leaves pointer and camera out of the test, so only the rope's pull is
  // measured.
  hook.attach(point);
  // The point (6, 8, 0) is 10 away from the origin, so after 120 frames the body must be closer
  // than 9. Gravity stays on and the rope has to work against it.
  const float start = glm::distance(swinger.transform().position(), point);
  for (int i = 0; i < 120; ++i) engine->runFrame(kFrame);
  EXPECT_LT(glm::distance(swinger.transform().position(), point), start * 0.9f);
  hook.release();
  // The height is taken at the moment of release. Any upward speed left from the pull has to be
  // used up within the 30 frames for the body to end lower.
  const float y = swinger.transform().position().y;
  for (int i = 0; i < 30; ++i) engine->runFrame(kFrame);
  EXPECT_LT(swinger.transform().position().y, y);  // let go, it falls
}

TEST_F(PointerScene, TheGunTurnsTowardTheHookAShareAFrameAndBackToItsParent) {
  engine::GameObject& mount = engine->createObject("Mount");
  // The turned mount makes resting with the parent differ from resting with the world; without it
  // the last two checks would expect the same rotation.
  mount.transform().setEulerAngles({0, 90, 0});
  engine::GameObject& gunObject = engine->createObject("Gun", &mount);
  gunObject.transform().setLocalPosition({0, 1, 0});
  auto& hook = engine->createObject("Hook").addComponent<game::GrapplingHook>();
  auto& gun = gunObject.addComponent<game::RotateGun>();
  gun.grappling = hook;
  const Vec3 point{5, 10, 5};
  // The gun sits 1 above the mount, and the mount's turn about y does not move it, so the aim runs
  // from (0, 1, 0) to the point, along (5, 9, 5).
  const engine::Quat aimed = engine::lookRotation(point - Vec3(0, 1, 0));
  const engine::Quat rest = mount.transform().rotation();

  struct Case {
    bool grappling;
    double frame;
    engine::Quat from, expected;
  };
  // In the last row 0.25 s x 5 gives 1.25, which must end exactly at rest and not turn past it.
  const Case cases[] = {
      {true, 0.02, rest, engine::blend(rest, aimed, 0.1f)},  // 0.02 s x 5: a tenth of the way
      {true, 0.2, rest, aimed},                              // 0.2 s x 5 = 1: there at once
      {false, 0.25, aimed, rest},
  };
  for (const Case& c : cases) {
    // Setting the rotation anew keeps a small error of one case from carrying over into the next.
    gunObject.transform().setRotation(c.from);
    c.grappling ? hook.attach(point) : hook.release();
    engine->runFrame(c.frame);
    EXPECT_NEAR(angleBetween(gunObject.transform().rotation(), c.expected), 1.0f, 1e-5f) << c.frame;
  }
  // Without a hook it rests with its parent; without a parent, with the world.
  gun.grappling.reset();
  // The gun is already at rest from the last case, so this shows that it stays there once the hook
  // reference is gone.
  engine->runFrame(0.25);
  EXPECT_NEAR(angleBetween(gunObject.transform().rotation(), rest), 1.0f, 1e-5f);
  gunObject.setParent(nullptr);
  // A frame of 0.25 s covers the whole way at once, so a single one is enough to reach the world's
  // rotation.
  engine->runFrame(0.25);
  EXPECT_NEAR(angleBetween(gunObject.transform().rotation(), engine::kIdentity), 1.0f, 1e-5f);
}

}  // namespace
