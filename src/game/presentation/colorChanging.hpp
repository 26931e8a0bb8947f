#pragma once
// A second colour component that carries a timer, a material and a palette for the scene; nothing reads them
// and it does nothing.

#include <vector>

#include "engine/component.hpp"
#include "engine/material.hpp"

namespace game {

class colorChanging : public engine::Component {
 public:
  float timer = 0;
  engine::MaterialRef mat;
  std::vector<engine::Color> colors;
};

}  // namespace game
