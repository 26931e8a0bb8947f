#pragma once
// Dresses the character at the start of a run: reads the skin saved under "Skin" and puts a copy of that
// template of `skins` under its own object, keeping the template's local pose. An index outside the list puts on
// nothing.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class skinSetter : public engine::Component {
 public:
  TemplateList skins;  // one per wearable skin, in selection-index order

  void start() override;
};

}  // namespace game
