#pragma once
// Four UI actions that put an object on one of four marker points: right up, left up, right down, left down.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class buttons : public engine::Component {
 public:
  ObjectRef ru, lu, rd, ld;
  ObjectRef player;

  void rightu();
  void leftu();
  void rightd();
  void leftd();

 private:
  void jumpTo(const ObjectRef& marker);
};

}  // namespace game
