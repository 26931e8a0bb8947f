#pragma once
// What a bot player wants to do next, from a snapshot of the run around it: the tilt to give and whether
// to hold the fly button. The planner knows only what a player on the screen would see (the player, the
// obstacles and pickups ahead, the walls, the floor and the ceiling) and how the character answers the
// controls; it moves nothing itself.
//
// Policies: idle never touches the controls; middle flies to the middle of the corridor and stays there;
// careful looks ahead and picks, among the points of the corridor's cross-section it can still reach, the one
// that stays clear of each obstacle at the moment it passes it; greedy does the same and also counts the
// pickups it would catch on the way.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"

namespace app {

enum class BotPolicy { Idle, Middle, Careful, Greedy };

// "idle", "middle", "careful", "greedy".
std::string_view botPolicyName(BotPolicy policy);
std::optional<BotPolicy> botPolicyFromName(std::string_view name);
// "idle|middle|careful|greedy", for help and error texts.
std::string botPolicyNames();

// A thing ahead, seen in the plane of the corridor's cross-section (x right, y up) at its own depth z.
struct BotObstacle {
  engine::Vec2 centre{0.0f};
  engine::Vec2 halfSize{0.0f};  // of its box, before the turn
  float angleDegrees = 0.0f;    // turn about the z axis
  float z = 0.0f;               // centre of its depth
  float halfDepth = 0.5f;
  bool spins = false;           // a fan: any angle may come, so its whole sweep is kept clear
};

struct BotPickup {
  engine::Vec3 position{0.0f};
  float radius = 1.0f;
  float value = 1.0f;  // how much the greedy policy wants it
};

// How the character answers, in game seconds (the flight and the forward motion both follow game time).
struct BotAbilities {
  float sideSpeed = 15.0f;      // units per second at full tilt
  float climb = 10.19f;         // net upward acceleration while the fly button is held (impulse minus gravity)
  float fall = 9.81f;           // downward acceleration while it is not
  float damping = 0.916f;       // per second: the body loses 60% of its velocity each second
  float radius = 0.9f;          // the character's cross-section
  float halfLength = 1.3f;      // half its length along z
};

struct BotWorld {
  engine::Vec3 player{0.0f};
  float verticalSpeed = 0.0f;
  float forwardSpeed = 20.0f;  // units per game second
  float wallX = 13.0f;         // inner faces of the border walls at -wallX and wallX
  float floorY = -12.0f;       // top of the ground
  float ceilingY = 13.0f;      // underside of the sky floor (far above during a high flight)
  std::vector<BotObstacle> obstacles;
  std::vector<BotPickup> pickups;
  BotAbilities abilities;
};

struct BotDecision {
  float tilt = 0.0f;  // -1..1
  bool fly = false;
  engine::Vec2 target{0.0f};  // where the policy is heading in the cross-section
};

class BotPlanner {
 public:
  explicit BotPlanner(BotPolicy policy) : m_policy(policy) {}
  BotPolicy policy() const { return m_policy; }

  BotDecision decide(const BotWorld& world);

 private:
  engine::Vec2 chooseTarget(const BotWorld& world) const;
  float cost(const BotWorld& world, engine::Vec2 candidate) const;

  BotPolicy m_policy;
  std::optional<engine::Vec2> m_lastTarget;
};

// Where the character can be `seconds` from now when it heads for `target` as fast as it can.
engine::Vec2 predictedPosition(const BotWorld& world, engine::Vec2 target, float seconds);

// How far the closest point of an obstacle's cross-section lies from `point` (0 inside it).
float clearance(const BotObstacle& obstacle, engine::Vec2 point);

}  // namespace app
