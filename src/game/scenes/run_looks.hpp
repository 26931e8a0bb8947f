#pragma once
// The materials and meshes of the run scenes, made once per scene load and shared by every copy.

#include "engine/material.hpp"
#include "engine/mesh.hpp"

namespace engine {
class GameObject;
}

namespace scenes {

struct RunLooks {
  RunLooks();

  engine::MaterialRef ground, roadStripe, wall, skyFloor, gate, gateGlow, gateLamp;
  engine::MaterialRef coin, goldCoin, starCoin, money, cloud, heart, clockFace, clockHands;
  engine::MaterialRef barrier, barrierEdge, fan;
  engine::MaterialRef body, belly, beak, eye, wing, tail;
  engine::MaterialRef pillar, hill;

  engine::MeshRef cube, sphere, cylinder, capsule, plane;
};

// A visual part: a child of `parent` named `name` with a mesh renderer, at a local pose and scale.
engine::GameObject& addPart(engine::GameObject& parent, const char* name, const engine::MeshRef& mesh,
                            const engine::MaterialRef& material, engine::Vec3 position, engine::Vec3 scale,
                            engine::Vec3 eulerDegrees = engine::Vec3(0.0f));

}  // namespace scenes
