#pragma once
// Dresses the character at the start of a run: reads the tail saved under "Tail" and puts a copy of that
// template of `tails` under its own object, keeping the template's local pose. An index outside the list puts on
// nothing.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class tailSetter : public engine::Component {
 public:
  TemplateList tails;  // one per wearable tail, in selection-index order

  void start() override;
};

}  // namespace game
