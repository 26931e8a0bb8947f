#pragma once
// The losing panel's restart: loads the run scene again (the new scene resets the run itself).

#include <string>

#include "engine/component.hpp"

namespace game {

class losingButtons : public engine::Component {
 public:
  std::string sceneToReload;

  void RestartButton();
};

}  // namespace game
