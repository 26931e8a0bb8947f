#pragma once
// Keeps what a camera must show on screen in any orientation: its vertical field of view is `fieldOfView` on a
// wide screen and opens up on a narrow one (portrait) so the horizontal view never falls below
// `minHorizontalFieldOfView`. Applied after every update of the frame to the camera on the same object.

#include "engine/component.hpp"

namespace game {

class FitFieldOfView : public engine::Component {
 public:
  float fieldOfView = 60;              // degrees, vertical
  float minHorizontalFieldOfView = 0;  // degrees

  void lateUpdate() override;
  void start() override { lateUpdate(); }

  // The vertical field of view for a screen of `aspect` (width / height).
  float fitted(float aspect) const;
};

}  // namespace game
