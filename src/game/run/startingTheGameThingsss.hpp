#pragma once
// Clears the run's tallies when its scene starts (money first, then coins), with what of them was credited.

#include "engine/component.hpp"

namespace game {

class startingTheGameThingsss : public engine::Component {
 public:
  void start() override;
};

}  // namespace game
