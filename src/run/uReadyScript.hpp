#pragma once
// The end of the ready countdown after a continue: game time runs again and the countdown goes away. It is
// switched off rather than removed, so that the next continue can show it again from "3".

#include "platform/component.hpp"
#include "run/refs.hpp"

namespace game {

class uReadyScript : public engine::Component {
 public:
  ObjectRef me;

  void theWorld();
};

}  // namespace game
