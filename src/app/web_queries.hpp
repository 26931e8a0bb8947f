#pragma once
// What the page may ask of the running game, for its own tests and benchmarks (tests/web): where an object is on
// the canvas and what the save holds. They read the game; they never change it.

#include <string_view>

#include "engine/draw2d.hpp"

namespace engine {
class Engine;
}

namespace app {

struct ObjectOnScreen {
  enum class Kind { Missing, Inactive, Ui, World };
  Kind kind = Kind::Missing;
  // Screen pixels from the top-left corner: a UI element's box, or the point a world object's centre lands on
  // (size 0).
  engine::Rect box{};
};

// The one object `query` names (as the automation script names them), and where it is seen.
ObjectOnScreen locateObject(const engine::Engine& engine, std::string_view query);

}  // namespace app
