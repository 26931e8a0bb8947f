#pragma once
// The end of the ready countdown after a continue: game time runs again and the countdown goes away. It is
// switched off rather than removed, so that the next continue can show it again from "3".

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class uReadyScript : public engine::Component {
 public:
  ObjectRef me;

  void theWorld();
};

}  // namespace game
