#pragma once
// Dresses the character at the start of a run: reads the wing saved under "Wing" and puts a copy of that
// template of `wings` under its own object, keeping the template's local pose. An index outside the list puts on
// nothing.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class wingSetter : public engine::Component {
 public:
  TemplateList wings;  // one per wearable wing, in selection-index order

  void start() override;
};

}  // namespace game
