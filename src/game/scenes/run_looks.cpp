/*
 * Makes the palette and primitive meshes once, then puts them on visible objects through one
 * helper. The run scene holds a single RunLooks behind a shared pointer to const and passes its
 * references to addPart, so parts with the same look share one material and a change to it shows
 * on all of them.
 */
#include "game/scenes/run_looks.hpp"

#include "engine/engine.hpp"
#include "engine/mesh_renderer.hpp"

namespace scenes {

using engine::Color;
using engine::makeMaterial;

// Members are initialised in the header's declaration order, so keep both lists in step. The
// fourth number is alpha: the wall at 0.24 and the sky floor at 0.1 let the view through. gateLamp
// starts with gateGlow's colour but is its own material, because the run theme is given the lamp
// while the corridor's rails use the glow.
RunLooks::RunLooks()
    : ground(makeMaterial("Ground", {0.3f, 0.66f, 0.36f, 1})),
      roadStripe(makeMaterial("RoadStripe", {0.93f, 0.9f, 0.78f, 1})),
      wall(makeMaterial("Wall", {0.55f, 0.78f, 1.0f, 0.24f})),
      skyFloor(makeMaterial("SkyFloor", {1.0f, 1.0f, 1.0f, 0.1f})),
      gate(makeMaterial("Gate", {0.95f, 0.96f, 1.0f, 1})),
      gateGlow(makeMaterial("GateGlow", {0.45f, 0.85f, 1.0f, 1})),
      gateLamp(makeMaterial("GateLamp", {0.45f, 0.85f, 1.0f, 1}, {0.45f, 0.85f, 1.0f, 1})),
      coin(makeMaterial("Coin", {1.0f, 0.8f, 0.2f, 1}, {0.55f, 0.38f, 0.0f, 1})),
      goldCoin(makeMaterial("GoldCoin", {1.0f, 0.65f, 0.1f, 1}, {0.8f, 0.45f, 0.0f, 1})),
      starCoin(makeMaterial("StarCoin", {1.0f, 0.95f, 0.55f, 1}, {0.9f, 0.8f, 0.2f, 1})),
      money(makeMaterial("Money", {0.25f, 0.9f, 0.45f, 1}, {0.05f, 0.5f, 0.2f, 1})),
      cloud(makeMaterial("Cloud", {1.0f, 1.0f, 1.0f, 1}, {0.2f, 0.22f, 0.3f, 1})),
      heart(makeMaterial("Heart", {1.0f, 0.25f, 0.35f, 1}, {0.6f, 0.05f, 0.1f, 1})),
      clockFace(makeMaterial("ClockFace", {0.7f, 0.5f, 1.0f, 1}, {0.35f, 0.15f, 0.7f, 1})),
      clockHands(makeMaterial("ClockHands", {0.15f, 0.1f, 0.25f, 1})),
      barrier(makeMaterial("Barrier", {0.95f, 0.32f, 0.2f, 1})),
      barrierEdge(makeMaterial("BarrierEdge", {0.2f, 0.18f, 0.22f, 1})),
      fan(makeMaterial("Fan", {0.95f, 0.2f, 0.5f, 1})),
      body(makeMaterial("Body", {0.25f, 0.55f, 0.95f, 1})),
      belly(makeMaterial("Belly", {0.95f, 0.95f, 0.9f, 1})),
      beak(makeMaterial("Beak", {1.0f, 0.65f, 0.15f, 1})),
      eye(makeMaterial("Eye", {0.08f, 0.08f, 0.12f, 1})),
      wing(makeMaterial("Wing", {0.85f, 0.92f, 1.0f, 1})),
      tail(makeMaterial("Tail", {0.2f, 0.4f, 0.85f, 1})),
      pillar(makeMaterial("Pillar", {0.95f, 0.72f, 0.35f, 1})),
      hill(makeMaterial("Hill", {0.42f, 0.7f, 0.5f, 1})),
      cube(engine::primitiveMesh(engine::PrimitiveType::Cube)),
      sphere(engine::primitiveMesh(engine::PrimitiveType::Sphere)),
      cylinder(engine::primitiveMesh(engine::PrimitiveType::Cylinder)),
      capsule(engine::primitiveMesh(engine::PrimitiveType::Capsule)),
      plane(engine::primitiveMesh(engine::PrimitiveType::Plane)) {}

// Adds no collider, so a part is only seen; the run scene's solid walls and floors add a
// BoxCollider to the returned object.
engine::GameObject& addPart(engine::GameObject& parent, const char* name, const engine::MeshRef& mesh,
                            const engine::MaterialRef& material, engine::Vec3 position, engine::Vec3 scale,
                            engine::Vec3 eulerDegrees) {
  // Parented at creation, so the pose below is relative to the parent: under one scaled by 2, a
  // part at x 1 sits 2 units away.
  engine::GameObject& part = parent.engine().createObject(name, &parent);
  part.transform().setLocalPosition(position);
  part.transform().setLocalEulerAngles(eulerDegrees);
  part.transform().setLocalScale(scale);
  part.addComponent<engine::MeshRenderer>(mesh, material);
  return part;
}

}  // namespace scenes
