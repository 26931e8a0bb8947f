#pragma once
// Modal overlays: what a service shows over the whole game and that takes the player's presses instead of it
// (the ad service's full-screen ads and its banner strip). The UI asks every installed service that is also a
// ModalOverlay before a press reaches a control (ui_system.hpp): while one covers the screen, no press, script
// press or shortcut key reaches the game and a control held when it came up lets go without a click; a point
// that one covers (a strip) keeps its presses from the controls beneath. Overlays are asked on the game's
// thread, in frame step 4 and by the automation script.

#include <string>
#include <vector>

#include "engine/math.hpp"

namespace engine {

class Engine;

class ModalOverlay {
 public:
  virtual ~ModalOverlay() = default;
  // Whether it covers the whole screen now.
  virtual bool coversScreen() const = 0;
  // Whether it takes a press at this point of a screen of `screenSize` (logical pixels, top-left origin). An
  // overlay that covers the screen takes every point, whatever this answers.
  virtual bool coversPoint(Vec2 screenPoint, Vec2 screenSize) const = 0;
  // What covers the screen, for messages: "a full-screen ad (UNIT)". Asked only while coversScreen().
  virtual std::string describeCover() const = 0;
};

// The overlays installed on an engine now, asked together.
class ModalOverlays {
 public:
  ModalOverlays() = default;
  explicit ModalOverlays(const Engine& engine);

  // The first overlay that covers the whole screen, or null.
  const ModalOverlay* screenCover() const;
  bool coversScreen() const { return screenCover() != nullptr; }
  // Anywhere while one covers the screen, else where one covers the point.
  bool coversPoint(Vec2 screenPoint, Vec2 screenSize) const;

 private:
  std::vector<const ModalOverlay*> m_overlays;
};

}  // namespace engine
