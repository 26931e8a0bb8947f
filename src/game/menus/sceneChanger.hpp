#pragma once
// A button that loads the scene named on it; at start it logs the saved "AD Play" value.

#include <string>

#include "engine/component.hpp"

namespace game {

class sceneChanger : public engine::Component {
 public:
  std::string sceneToName;
  bool isPlayButton = false;

  void start() override;
  void Go();

 private:
  int possibleToShowAd = 0;
};

}  // namespace game
