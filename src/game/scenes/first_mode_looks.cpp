/*
 * Builds the materials, meshes and two plane templates of the alternating line. Both template
 * builders capture the same looks object through a shared pointer, so the planes they stamp out
 * share materials and meshes instead of making their own. Each builder first lays floor, trim and
 * colliders with buildPlane, then adds one orb in the opposite colour; the black one also gets a
 * gate. What the runner hits is told apart by the tags on plane, orb and gate, so each of those is
 * an object with a trigger of its own.
 */
#include "game/scenes/first_mode_looks.hpp"

#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "game/scenes/run_looks.hpp"
#include "game/vocab/tags.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using Looks = std::shared_ptr<const FirstModeLooks>;

// Sideways offset of an orb's centre. The white plane uses it negated, so the orbs swap sides
// along the line; with a half width of 4 it leaves 1.6 between the centre and the edge.
constexpr float kOrbX = 2.4f;

// A plane: the floor the runner rolls on and, across its middle, the trigger that counts it as passed.
void buildPlane(GameObject& root, const FirstModeLooks& looks, std::string_view tag, const engine::MaterialRef& floor) {
  root.setTag(tag);
  root.setLayer(kLineLayer);
  // A box 0.4 high centred at -0.2 has its top at y = 0, so the root's origin lies on the rolling
  // surface.
  auto& ground = root.addComponent<engine::BoxCollider>();
  ground.setSize({kPlaneWidth, 0.4f, kPlaneLength});
  ground.setCenter({0, -0.2f, 0});
  // Spans the full width from y = 0 to 4, but only z = -0.5 to 0.5, so a plane is reported at its
  // middle and not on its first edge.
  auto& passed = root.addComponent<engine::BoxCollider>();
  passed.setSize({kPlaneWidth, 4, 1});
  passed.setCenter({0, 2, 0});
  passed.setTrigger(true);
  addPart(root, "Floor", looks.cube, floor, {0, -0.2f, 0}, {kPlaneWidth, 0.4f, kPlaneLength});
  for (float side : {-1.0f, 1.0f}) {
    addPart(root, "Trim", looks.cube, looks.grey, {side * (kPlaneWidth / 2 - 0.06f), 0.01f, 0},
            {0.12f, 0.4f, kPlaneLength});
  }
}

void addOrb(GameObject& plane, const FirstModeLooks& looks, std::string_view tag, float x,
            const engine::MaterialRef& look) {
  GameObject& orb = addPart(plane, "Orb", looks.sphere, look, {x, 0.75f, 0}, Vec3(0.9f));
  orb.setTag(tag);
  auto& trigger = orb.addComponent<engine::SphereCollider>();
  trigger.setRadius(0.6f);
  trigger.setTrigger(true);
  // A flat ring under the orb marks where it floats.
  addPart(plane, "OrbRing", looks.cylinder, looks.grey, {x, 0.02f, 0}, {1.3f, 0.02f, 1.3f});
}

}  // namespace

FirstModeLooks::FirstModeLooks()
    : white(engine::makeMaterial("White", {0.95f, 0.95f, 0.95f, 1})),
      black(engine::makeMaterial("Black", {0.07f, 0.07f, 0.08f, 1})),
      grey(engine::makeMaterial("Grey", {0.5f, 0.5f, 0.52f, 1})),
      orbWhite(engine::makeMaterial("OrbWhite", {1, 1, 1, 1}, {0.35f, 0.35f, 0.35f, 1})),
      orbBlack(engine::makeMaterial("OrbBlack", {0.02f, 0.02f, 0.03f, 1})),
      whiteMode(engine::makeMaterial("WhiteMode", {1, 1, 1, 1}, {0.3f, 0.3f, 0.3f, 1})),
      blackMode(engine::makeMaterial("BlackMode", {0.04f, 0.04f, 0.05f, 1})),
      cube(engine::primitiveMesh(engine::PrimitiveType::Cube)),
      sphere(engine::primitiveMesh(engine::PrimitiveType::Sphere)),
      cylinder(engine::primitiveMesh(engine::PrimitiveType::Cylinder)),
      plane(engine::primitiveMesh(engine::PrimitiveType::Plane)) {}

FirstModeTemplates makeFirstModeTemplates(Looks looks) {
  FirstModeTemplates t;
  t.whitePlane = engine::makeTemplate("WhitePlane", [looks](GameObject& root) {
    buildPlane(root, *looks, tags::kFirstPlane, looks->white);
    addOrb(root, *looks, tags::kMehoney, -kOrbX, looks->orbBlack);
  });
  t.blackPlane = engine::makeTemplate("BlackPlane", [looks](GameObject& root) {
    buildPlane(root, *looks, tags::kSecondPlane, looks->black);
    addOrb(root, *looks, tags::kMebabae, kOrbX, looks->orbWhite);
    GameObject& gate = root.engine().createObject("Gate", &root);
    gate.setTag(tags::kSetARoad);
    auto& trigger = gate.addComponent<engine::BoxCollider>();
    // Thinner than the plane's own trigger: z = -0.3 to 0.3 lies inside -0.5 to 0.5, so a runner
    // moving forward meets the plane's trigger before the gate's.
    trigger.setSize({kPlaneWidth, 4, 0.6f});
    trigger.setCenter({0, 2, 0});
    trigger.setTrigger(true);
    for (float side : {-1.0f, 1.0f}) {
      addPart(gate, "Post", looks->cube, looks->white, {side * (kPlaneWidth / 2 + 0.2f), 1.6f, 0},
              {0.25f, 3.2f, 0.25f});
    }
    // The posts are centred at 4.2 and reach out to 4.325; a lintel of 8.65 ends flush with their
    // outer faces.
    addPart(gate, "Lintel", looks->cube, looks->white, {0, 3.2f, 0}, {kPlaneWidth + 0.65f, 0.25f, 0.25f});
  });
  return t;
}

}  // namespace scenes
