#pragma once
// A cleanup trigger: removes the object of whatever collider enters it.

#include "engine/component.hpp"

namespace game {

class destroy : public engine::Component {
 public:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
