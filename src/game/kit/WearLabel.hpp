#pragma once
// Makes the chosen "Wear" button read as chosen: while its image shows the highlight sprite (which the highlight
// components set), its label reads `chosenText` and its check mark shows; otherwise `plainText` and no mark.

#include <string>

#include "engine/component.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class WearLabel : public engine::Component {
 public:
  Ref<engine::ui::Image> image;
  engine::SpriteRef chosenSprite;
  Ref<engine::ui::Text> label;
  ObjectRef check;
  std::string plainText = "Wear";
  std::string chosenText = "Worn";

  void lateUpdate() override;
};

}  // namespace game
