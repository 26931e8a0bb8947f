#pragma once
// Starts every run clean: clears the run's tallies (and what of them was credited), marks the run as not lost
// and turns the screen to the scene's orientation.

#include "engine/component.hpp"

namespace game {

class VOIDSTART : public engine::Component {
 public:
  bool isPortait = false;

  void start() override;
};

}  // namespace game
