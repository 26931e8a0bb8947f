#pragma once
// A strip of item pages that snaps to a page when the player lets go: the pages are the children of this object
// and sit at evenly spaced values of `scrollBar` (0 the first, 1 the last). While the pointer is held it only
// remembers the scrollbar's value; once let go it glides a tenth of the way per frame to the page whose window
// held that value. The page in that window grows towards scale 1.5 and the others shrink towards 0.5.

#include <vector>

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class pagesSwiper : public engine::Component {
 public:
  ObjectRef scrollBar;  // carries the Scrollbar

  void update() override;

 private:
  float scrollPos = 0.0f;
  std::vector<float> pos;
};

}  // namespace game
