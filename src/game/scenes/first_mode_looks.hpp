#pragma once
// The black-and-white mode's materials and its two plane templates. The white plane is tagged "firstPlane"
// and carries a black marker orb ("Mehoney") on its left; the black plane is tagged "secondPlane", carries a
// white orb ("Mebabae") on its right and a gate ("setARoad"). Passing one adds a plane of the other colour,
// so the line keeps alternating.

#include "engine/material.hpp"
#include "engine/mesh.hpp"
#include "engine/template.hpp"

namespace scenes {

inline constexpr float kPlaneWidth = 8;
inline constexpr float kPlaneLength = 10;
inline constexpr int kLineLayer = 0;  // planes, orbs, gates
inline constexpr int kRunnerLayer = 1;
inline constexpr int kSweepLayer = 3;  // the cleanup behind the runner

struct FirstModeLooks {
  FirstModeLooks();
  engine::MaterialRef white, black, grey, orbWhite, orbBlack;
  // What the orbs switch the ball, its halo and the sun to: white glows a little, black not at all.
  engine::MaterialRef whiteMode, blackMode;
  engine::MeshRef cube, sphere, cylinder, plane;
};

struct FirstModeTemplates {
  engine::TemplateRef whitePlane;
  engine::TemplateRef blackPlane;
};

FirstModeTemplates makeFirstModeTemplates(std::shared_ptr<const FirstModeLooks> looks);

}  // namespace scenes
