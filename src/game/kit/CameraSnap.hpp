#pragma once
// Puts a camera rig where its follower would bring it, `offset` from its target and looking at it, each time
// this component's object is shown. The ready countdown after a continue carries it: the countdown runs in
// frozen time, when the rig's physics-step follower stands still, and the player, put back in the middle of
// the track, would otherwise wait out of sight.

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class CameraSnap : public engine::Component {
 public:
  ObjectRef rig;
  ObjectRef target;
  engine::Vec3 offset{0.0f};

  void onEnable() override;
};

}  // namespace game
