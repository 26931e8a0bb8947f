#pragma once
// Sits exactly on the object tagged "Player", looked up at start and each time it is enabled.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class folowExact : public engine::Component {
 public:
  void onEnable() override;
  void start() override;
  void update() override;

 private:
  ObjectRef player;
};

}  // namespace game
