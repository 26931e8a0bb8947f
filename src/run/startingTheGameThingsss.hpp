#pragma once
// Clears the run's tallies when its scene starts (money first, then coins).

#include "platform/component.hpp"

namespace game {

class startingTheGameThingsss : public engine::Component {
 public:
  void start() override;
};

}  // namespace game
