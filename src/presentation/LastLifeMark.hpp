#pragma once
// Marks the last life: while the run goes on with no heart left on the bar (after a continue, when the next
// hit ends the run), `mark` shows; otherwise it is hidden. Reads "Lose" and the hearts (tag "Heart").

#include "platform/component.hpp"
#include "run/refs.hpp"

namespace game {

class LastLifeMark : public engine::Component {
 public:
  ObjectRef mark;

  void lateUpdate() override;
};

}  // namespace game
