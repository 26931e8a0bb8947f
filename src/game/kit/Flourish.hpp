#pragma once
// A short look played on demand, in real time: for `seconds` after play(), the target's scale follows `scale`,
// the alpha of its UI graphic (or of its canvas group) follows `alpha`, and the graphic's colour blends toward
// `tint` as `glow` says (0: its own colour, 1: `tint`). A target other than this object is shown for the play
// and hidden after it, so that in between it is neither drawn nor laid out; this component then does nothing.

#include <vector>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class Flourish : public engine::Component {
 public:
  struct Key {
    float time;
    float value;
  };
  using Curve = std::vector<Key>;  // in rising time order; held before the first key and after the last

  ObjectRef target;  // null: this object
  float seconds = 0.5f;
  Curve scale;       // each empty curve leaves its property alone
  Curve alpha;
  Curve glow;
  engine::Color tint{1, 1, 1, 1};

  // Plays from the start, also when it is playing already.
  void play();
  bool playing() const { return m_time >= 0; }

  void start() override;
  void update() override;

  static float sample(const Curve& curve, float time);

 private:
  engine::GameObject* shown() const;
  void pose(float time);

  float m_time = -1;
  engine::Color m_colour{1, 1, 1, 1};  // the graphic's own colour, taken at start
};

}  // namespace game
