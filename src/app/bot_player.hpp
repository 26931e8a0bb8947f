#pragma once
// A player for headless runs (and for watching in a window): before each frame it looks at the run as the
// screen shows it (the character, the obstacles and pickups ahead, walls, floor and ceiling), asks its
// planner what to do, and answers through the player's own controls: the device tilt and a finger on the
// fly button. It never moves an object itself. Like a person, it takes a moment to react: an obstacle or a
// pickup counts only kReactionSeconds after it has appeared.

#include <unordered_map>

#include "app/bot_planner.hpp"
#include "engine/handle.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {
class sRoadScript;
}

namespace app {

class BotPlayer {
 public:
  static constexpr double kReactionSeconds = 0.3;

  BotPlayer(engine::Engine& engine, BotPolicy policy);

  BotPolicy policy() const { return m_planner.policy(); }
  // Reads the scene and feeds the input of the coming frame.
  void beforeFrame();
  // What the run looks like to the bot now (the player, obstacles, pickups); nothing without a player.
  bool look(BotWorld& world);

 private:
  void holdFly(bool fly);
  // Whether `object` has been on screen long enough to be reacted to (real time).
  bool noticed(engine::GameObject& object);

  engine::Engine& m_engine;
  BotPlanner m_planner;
  engine::Handle<engine::GameObject> m_flyButton;
  engine::Handle<game::sRoadScript> m_road;
  bool m_flyHeld = false;
  struct Seen {
    engine::Handle<engine::GameObject> object;  // null once freed, so a new object at its address is new
    double since = 0;
  };
  std::unordered_map<const engine::GameObject*, Seen> m_seen;
};

// The track generator of the current scene, or null when it is not a run.
game::sRoadScript* findTrack(engine::Engine& engine);

}  // namespace app
