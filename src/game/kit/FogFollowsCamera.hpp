#pragma once
// Gives the scene's fog the background colour of the camera it sits on, after every update of the frame, so
// distant objects fade into whatever colour the sky has become.

#include "engine/component.hpp"

namespace game {

class FogFollowsCamera : public engine::Component {
 public:
  void lateUpdate() override;
};

}  // namespace game
