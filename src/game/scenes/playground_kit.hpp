#pragma once
// What the playground's stations share: a station camera, solid and visual blocks, labels pinned to objects,
// and the look of the station's own controls.

#include <string>

#include "engine/camera.hpp"
#include "engine/game_object.hpp"
#include "engine/material.hpp"
#include "engine/mesh.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_builder.hpp"

namespace scenes::playground {

inline constexpr engine::Color kInk{0.1f, 0.12f, 0.2f, 1};
inline constexpr engine::Color kCard{0.08f, 0.1f, 0.18f, 0.82f};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kAccent{1.0f, 0.72f, 0.2f, 1};

// Whether the screen is taller than wide, for stations that lay their controls out differently.
bool portrait(const engine::Engine& engine);

engine::MeshRef mesh(engine::PrimitiveType type);

// The station's main camera at `position` looking at `target`, seeing at least `minHorizontalFieldOfView`
// degrees across on any screen.
engine::Camera& stationCamera(engine::GameObject& world, const std::string& name, engine::Vec3 position,
                              engine::Vec3 target, float fieldOfView, float minHorizontalFieldOfView,
                              engine::Color background);

// A visual part (no collider).
engine::GameObject& part(engine::GameObject& parent, const std::string& name, engine::PrimitiveType type,
                         const engine::MaterialRef& material, engine::Vec3 position, engine::Vec3 scale,
                         engine::Vec3 eulerDegrees = engine::Vec3(0.0f));
// A static cube with a box collider of its size.
engine::GameObject& block(engine::GameObject& parent, const std::string& name, const engine::MaterialRef& material,
                          engine::Vec3 position, engine::Vec3 size);

// A label on the station's canvas that follows a 3D object.
engine::ui::Text& pinnedLabel(engine::GameObject& ui, const std::string& name, const std::string& text,
                              engine::GameObject& target, engine::Vec3 offset, float width = 200);

engine::ui::ButtonLook controlLook(float fontSize = 20);

// Scales a station's panel down, evenly, just enough that it and `margin` units around it fit the room left to
// the station's controls (`ui`); where it fits already its scale stays 1. A large text size on a short screen
// leaves the station little room between the tabs and the card.
// Returns the scale.
float fitInStation(engine::GameObject& panel, const engine::GameObject& ui, float margin = 8);

}  // namespace scenes::playground
