#pragma once
// Ends the first mode's run once the runner has fallen below the line of planes: shows the end panel with the
// count of planes passed, once, and switches off the components it is given (the camera's follower, so the
// runner falls away out of view, and the steering) and the objects it is told to hide.

#include <vector>

#include "engine/component.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/refs.hpp"
#include "game/run/score.hpp"

namespace game {

class LineEnd : public engine::Component {
 public:
  ObjectRef runner;
  float fallenBelowY = -6;  // world height under which the runner has left the line
  ObjectRef panel;
  Ref<engine::ui::Text> result;
  Ref<score> planes;
  std::vector<Ref<engine::Component>> stopAtEnd;
  ObjectList hideAtEnd;

  void update() override;

  bool ended() const { return m_ended; }

 private:
  bool m_ended = false;
};

}  // namespace game
