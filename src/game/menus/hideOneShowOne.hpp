#pragma once
// A two-object switch: one operation shows the regular object and hides the other, the second the reverse.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class hideOneShowOne : public engine::Component {
 public:
  ObjectRef regularObject;
  ObjectRef unRegularObject;

  void showRegularCase();
  void showUnRegularCase();
};

}  // namespace game
