#include "app/bot_planner.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

namespace {

using engine::Vec2;

struct PolicyName {
  BotPolicy policy;
  std::string_view name;
};
constexpr PolicyName kPolicies[] = {{BotPolicy::Idle, "idle"},
                                    {BotPolicy::Middle, "middle"},
                                    {BotPolicy::Careful, "careful"},
                                    {BotPolicy::Greedy, "greedy"}};

constexpr float kObstacleHorizon = 3.0f;  // seconds ahead that the careful policies plan for
constexpr float kPickupHorizon = 4.0f;
constexpr float kSafety = 0.7f;           // clearance below which a pass counts as too close
constexpr float kGridStep = 1.0f;

// Height gained in `t` seconds from vertical speed `v0` under a constant acceleration `a` and the body's
// damping `c`: the solution of v' = a - c v.
float heightGain(float a, float c, float v0, float t) {
  const float terminal = a / c;
  return terminal * t + (v0 - terminal) * (1.0f - std::exp(-c * t)) / c;
}

}  // namespace

std::string_view botPolicyName(BotPolicy policy) {
  for (const PolicyName& entry : kPolicies) {
    if (entry.policy == policy) return entry.name;
  }
  return "idle";
}

std::optional<BotPolicy> botPolicyFromName(std::string_view name) {
  for (const PolicyName& entry : kPolicies) {
    if (entry.name == name) return entry.policy;
  }
  return std::nullopt;
}

std::string botPolicyNames() {
  std::string names;
  for (const PolicyName& entry : kPolicies) names += (names.empty() ? "" : "|") + std::string(entry.name);
  return names;
}

Vec2 predictedPosition(const BotWorld& world, Vec2 target, float seconds) {
  const BotAbilities& a = world.abilities;
  const float t = std::max(seconds, 0.0f);
  const float reach = a.sideSpeed * t;
  const float x = world.player.x + std::clamp(target.x - world.player.x, -reach, reach);
  const float dy = target.y - world.player.y;
  float y = world.player.y;
  if (dy >= 0) {
    y += std::clamp(dy, 0.0f, std::max(0.0f, heightGain(a.climb, a.damping, world.verticalSpeed, t)));
  } else {
    y += std::clamp(dy, std::min(0.0f, heightGain(-a.fall, a.damping, world.verticalSpeed, t)), 0.0f);
  }
  y = std::clamp(y, world.floorY + a.radius, world.ceilingY - a.radius);
  return {x, y};
}

float clearance(const BotObstacle& obstacle, Vec2 point) {
  const Vec2 offset = point - obstacle.centre;
  if (obstacle.spins) {
    const float sweep = std::max(obstacle.halfSize.x, obstacle.halfSize.y);
    return std::max(0.0f, std::sqrt(offset.x * offset.x + offset.y * offset.y) - sweep);
  }
  // Into the box's own axes, then the distance to the box.
  const float radians = obstacle.angleDegrees * 3.14159265f / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  const Vec2 local{c * offset.x + s * offset.y, -s * offset.x + c * offset.y};
  const float ox = std::max(0.0f, std::abs(local.x) - obstacle.halfSize.x);
  const float oy = std::max(0.0f, std::abs(local.y) - obstacle.halfSize.y);
  return std::sqrt(ox * ox + oy * oy);
}

float BotPlanner::cost(const BotWorld& world, Vec2 candidate) const {
  const BotAbilities& a = world.abilities;
  const float speed = std::max(world.forwardSpeed, 1.0f);
  const Vec2 here{world.player.x, world.player.y};
  float total = 0.0f;

  for (const BotObstacle& obstacle : world.obstacles) {
    const float enter = (obstacle.z - obstacle.halfDepth - (world.player.z + a.halfLength)) / speed;
    const float leave = (obstacle.z + obstacle.halfDepth - (world.player.z - a.halfLength)) / speed;
    if (leave < 0.0f || enter > kObstacleHorizon) continue;
    // Where the character is as it enters and as it leaves the obstacle's depth.
    float closest = std::numeric_limits<float>::infinity();
    for (float t : {std::max(enter, 0.0f), leave}) {
      closest = std::min(closest, clearance(obstacle, predictedPosition(world, candidate, t)) - a.radius);
    }
    const float weight = 1.0f / (1.0f + std::max(enter, 0.0f));
    if (closest < 0.0f) total += 1000.0f * weight;
    if (closest < kSafety) total += 60.0f * weight * (kSafety - std::max(closest, 0.0f)) / kSafety;
  }

  if (m_policy == BotPolicy::Greedy) {
    for (const BotPickup& pickup : world.pickups) {
      const float t = (pickup.position.z - world.player.z) / speed;
      if (t < 0.0f || t > kPickupHorizon) continue;
      const Vec2 at = predictedPosition(world, candidate, t);
      const Vec2 gap = at - Vec2(pickup.position.x, pickup.position.y);
      const float distance = std::sqrt(gap.x * gap.x + gap.y * gap.y);
      const float weight = pickup.value / (1.0f + 0.3f * t);
      if (distance < pickup.radius + a.radius - 0.2f) total -= 30.0f * weight;
      total -= 8.0f * weight * std::max(0.0f, 1.0f - distance / 8.0f);
    }
  }

  // Ties go to the middle of the corridor, to short moves and to the target already chosen.
  const Vec2 toMiddle = candidate;
  const Vec2 toHere = candidate - here;
  total += 0.03f * std::sqrt(toMiddle.x * toMiddle.x + toMiddle.y * toMiddle.y);
  total += 0.08f * std::sqrt(toHere.x * toHere.x + toHere.y * toHere.y);
  if (m_lastTarget) {
    const Vec2 toLast = candidate - *m_lastTarget;
    total += 0.15f * std::sqrt(toLast.x * toLast.x + toLast.y * toLast.y);
  }
  return total;
}

Vec2 BotPlanner::chooseTarget(const BotWorld& world) const {
  const BotAbilities& a = world.abilities;
  const float xLimit = world.wallX - a.radius - 0.6f;
  const float yLow = world.floorY + a.radius + 0.1f;
  const float yHigh = std::min(world.ceilingY, world.floorY + 40.0f) - a.radius - 0.1f;
  Vec2 best{world.player.x, world.player.y};
  float bestCost = cost(world, best);
  for (float x = -xLimit; x <= xLimit; x += kGridStep) {
    for (float y = yLow; y <= yHigh; y += kGridStep) {
      const float c = cost(world, {x, y});
      if (c < bestCost) {
        bestCost = c;
        best = {x, y};
      }
    }
  }
  return best;
}

BotDecision BotPlanner::decide(const BotWorld& world) {
  BotDecision decision;
  if (m_policy == BotPolicy::Idle) return decision;
  decision.target = m_policy == BotPolicy::Middle ? Vec2(0.0f) : chooseTarget(world);
  m_lastTarget = decision.target;
  const BotAbilities& a = world.abilities;
  // Full tilt until a tenth of a second from the target, then less and less.
  decision.tilt = std::clamp((decision.target.x - world.player.x) / (a.sideSpeed * 0.1f), -1.0f, 1.0f);
  // The fly button is held while the character climbs slower than the speed that brings it to the target.
  const float wanted = std::clamp(3.0f * (decision.target.y - world.player.y), -9.0f, 9.0f);
  decision.fly = world.verticalSpeed < wanted;
  return decision;
}

}  // namespace app
