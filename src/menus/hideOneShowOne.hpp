#pragma once
// A two-object switch: one operation shows the regular object and hides the other, the second the reverse.

#include "platform/component.hpp"
#include "run/refs.hpp"

namespace game {

class hideOneShowOne : public engine::Component {
 public:
  ObjectRef regularObject;
  ObjectRef unRegularObject;

  void showRegularCase();
  void showUnRegularCase();
};

}  // namespace game
