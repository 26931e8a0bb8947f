#pragma once
// A UI panel that mirrors another: the same local scale and the same position, every frame.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class panelFolowing : public engine::Component {
 public:
  ObjectRef panelToFolow;

  void start() override;
  void update() override;

 private:
  ObjectRef me;
};

}  // namespace game
