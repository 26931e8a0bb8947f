#pragma once
// Keeps the UI graphic on its object up to date with values read after every update of the frame: the text
// of a label, and the colour of a label or an image. Either reader may be left empty.

#include <functional>
#include <string>

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace game {

class LiveLabel : public engine::Component {
 public:
  std::function<std::string()> text;
  std::function<engine::Color()> color;

  void lateUpdate() override;
  void start() override { lateUpdate(); }
};

}  // namespace game
