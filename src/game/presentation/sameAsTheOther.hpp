#pragma once
// Mirrors another skin after every update: its position, and a uniform scale taken from the x of the
// other's world scale.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class sameAsTheOther : public engine::Component {
 public:
  ObjectRef otherSkin;

  void lateUpdate() override;
};

}  // namespace game
