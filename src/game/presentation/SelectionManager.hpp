#pragma once
// Highlights the object under the pointer: every frame a ray from the main camera through the pointer picks
// the nearest collider; an object with the selectable tag shows the highlight material until the pointer
// leaves it, and then gets the default material, whichever it showed before.

#include <string>

#include "engine/component.hpp"
#include "engine/material.hpp"
#include "game/vocab/refs.hpp"
#include "game/vocab/tags.hpp"

namespace game {

class SelectionManager : public engine::Component {
 public:
  // Set by the scene; the defaults stand where it sets nothing.
  std::string selectableTag{tags::kSelectable};
  engine::MaterialRef highlightMaterial;
  engine::MaterialRef defaultMaterial;

  void update() override;

  // The object highlighted in the last frame, or null.
  engine::GameObject* selection() const { return _selection.get(); }

 private:
  ObjectRef _selection;
};

}  // namespace game
