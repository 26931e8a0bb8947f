/*
 * Plays a run through the input service. Each beforeFrame has look build a fresh BotWorld from the
 * tagged scene objects, passes it to the planner, and turns the decision into device tilt and a
 * finger on the fly button. Between frames it keeps the time each object was first seen, handles
 * to the track and the button, and whether the finger is down. Calling look has an effect of its
 * own, as it starts the reaction time of objects it meets.
 */
#include "app/bot_player.hpp"

#include <algorithm>
#include <cmath>

#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/rigidbody.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/kit/Spinner.hpp"
#include "game/run/healthScript.hpp"
#include "game/run/sRoadScript.hpp"
#include "game/vocab/tags.hpp"

namespace app {

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr int kFlyFinger = engine::Input::kFirstFinger;  // a finger of its own, apart from the mouse
constexpr float kLookAhead = 200.0f;                      // units ahead the bot looks at

// A box collider in the world: centre, half size along the object's axes, turn about z.
struct WorldBox {
  Vec3 centre{0.0f};
  Vec3 half{0.0f};
  float angleDegrees = 0.0f;
};

// False, with the box untouched, for an object without a box collider or with a trigger, which
// blocks nothing.
bool worldBox(const GameObject& object, WorldBox& box) {
  const auto* collider = object.getComponent<engine::BoxCollider>();
  if (!collider || collider->isTrigger()) return false;
  const engine::Transform& t = object.transform();
  // The collider's offset is local, so it is scaled, then turned, then moved to the object's
  // position.
  box.centre = t.position() + t.rotation() * (collider->center() * t.lossyScale());
  box.half = collider->size() * t.lossyScale() * 0.5f;
  const Vec3 right = t.right();
  // The turn is read from where the right axis points in the xy plane: (0, 1) gives 90 degrees.
  box.angleDegrees = std::atan2(right.y, right.x) * 180.0f / 3.14159265f;
  return true;
}

// Uses the first sphere that is not a trigger, scaled by x alone; without one the radius is 1.
float pickupRadius(const GameObject& object) {
  for (const auto* sphere : object.getComponents<engine::SphereCollider>()) {
    if (!sphere->isTrigger()) return sphere->radius() * object.transform().lossyScale().x;
  }
  return 1.0f;
}

}  // namespace

game::sRoadScript* findTrack(engine::Engine& engine) {
  for (const auto& object : engine.objects()) {
    if (object->destroyed()) continue;
    if (auto* road = object->getComponent<game::sRoadScript>()) return road;
  }
  return nullptr;
}

BotPlayer::BotPlayer(engine::Engine& engine, BotPolicy policy) : m_engine(engine), m_planner(policy) {}

bool BotPlayer::noticed(GameObject& object) {
  const double now = m_engine.time().unscaledTime();
  // try_emplace leaves an existing entry alone, so the time stays that of the first sighting: seen
  // at 10.0, an object counts from 10.3.
  auto [it, added] = m_seen.try_emplace(&object, Seen{&object, now});
  // The address is known but its object was freed, so this is a new object and its time starts
  // over.
  if (!added && !it->second.object) it->second = Seen{&object, now};
  return now - it->second.since >= kReactionSeconds;
}

bool BotPlayer::look(BotWorld& world) {
  GameObject* player = m_engine.findFirstWithTag(tags::kPlayer);
  if (!player) return false;
  if (!m_road) m_road = findTrack(m_engine);
  // Cleared only after the player is found, so a false return leaves the caller's world as it was.
  world = BotWorld{};
  world.player = player->transform().position();
  if (const auto* body = player->getComponent<engine::Rigidbody>()) world.verticalSpeed = body->velocity().y;
  if (m_road) world.forwardSpeed = m_road->speed;

  // Walls, floor and ceiling as the character meets them.
  float wall = 1e9f, floor = -1e9f, ceiling = 1e9f;
  // The nearest inner face wins, on either side: a box centred at x = -14 with half width 1 gives
  // 13.
  for (GameObject* side : m_engine.findWithTag(tags::kHudood)) {
    WorldBox box;
    if (worldBox(*side, box)) wall = std::min(wall, std::abs(box.centre.x) - box.half.x);
  }
  for (GameObject* level : m_engine.findWithTag(tags::kTutorialWalls)) {
    WorldBox box;
    if (!worldBox(*level, box)) continue;
    // A box centred below the player can raise the floor to its top; any other can lower the
    // ceiling to its underside.
    if (box.centre.y < world.player.y) floor = std::max(floor, box.centre.y + box.half.y);
    else ceiling = std::min(ceiling, box.centre.y - box.half.y);
  }
  if (wall < 1e9f) world.wallX = wall;
  if (floor > -1e9f) world.floorY = floor;
  // With no box overhead the ceiling is set 60 above the floor, not left at BotWorld's default.
  world.ceilingY = ceiling < 1e9f ? ceiling : world.floorY + 60.0f;

  const auto ahead = [&](const GameObject& object) {
    // Objects up to 4 units behind still count, since their depth may overlap the character.
    const float dz = object.transform().position().z - world.player.z;
    return dz > -4.0f && dz < kLookAhead;
  };
  for (GameObject* object : m_engine.findWithTag(tags::kObstacle)) {
    WorldBox box;
    // noticed comes first so that the reaction time also runs for objects still too far ahead.
    if (!noticed(*object) || !ahead(*object) || !worldBox(*object, box)) continue;
    BotObstacle obstacle;
    obstacle.centre = {box.centre.x, box.centre.y};
    obstacle.halfSize = {box.half.x, box.half.y};
    obstacle.angleDegrees = box.angleDegrees;
    obstacle.z = box.centre.z;
    obstacle.halfDepth = box.half.z;
    obstacle.spins = object->getComponent<game::Spinner>() != nullptr;
    world.obstacles.push_back(obstacle);
  }

  if (m_planner.policy() == BotPolicy::Greedy) {
    const auto* health = player->getComponent<game::healthScript>();
    const bool hurt = health && health->healthIndex() < 4;
    for (const auto& [tag, value] : {std::pair{tags::kCoin, 1.0f}, std::pair{tags::kMoney, 0.6f},
                                     std::pair{tags::kRestoreHp1, hurt ? 1.5f : 0.0f}}) {
      // Skipped pickups are not noticed either, so the reaction time of a health pickup first seen
      // while unhurt starts only once the bot is hurt.
      if (value <= 0.0f) continue;
      for (GameObject* object : m_engine.findWithTag(tag)) {
        if (!noticed(*object) || !ahead(*object)) continue;
        world.pickups.push_back({object->transform().position(), pickupRadius(*object), value});
      }
    }
  }
  // Drops the entries of freed objects, so the map does not grow through a long run.
  for (auto it = m_seen.begin(); it != m_seen.end();) it = it->second.object ? std::next(it) : m_seen.erase(it);
  return true;
}

void BotPlayer::holdFly(bool fly) {
  // Input is sent only on a change, so a held button gets one press.
  if (fly == m_flyHeld) return;
  auto* input = m_engine.findService<engine::Input>();
  if (!input) return;
  if (!m_flyButton) {
    for (const auto& object : m_engine.objects()) {
      if (object->name() == "FlyButton" && object->getComponent<engine::ui::Button>()) m_flyButton = object.get();
    }
  }
  // A release needs no button: if it is gone, the finger is lifted at the origin.
  const engine::ui::RectTransform* rect = m_flyButton ? engine::ui::rectOf(*m_flyButton) : nullptr;
  const engine::Vec2 at = rect ? rect->screenBox().centre : engine::Vec2(0.0f);
  if (fly) {
    // A finger only goes down on a button that a player could press now.
    if (!rect || !m_flyButton->activeInHierarchy()) return;
    input->pointerDown(kFlyFinger, at);
  } else {
    input->pointerUp(kFlyFinger, at);
  }
  // Not reached when a press was impossible, so the next frame tries it again.
  m_flyHeld = fly;
}

void BotPlayer::beforeFrame() {
  BotWorld world;
  if (!look(world)) {
    // Without a player nothing is steered, but a finger still down must be lifted.
    holdFly(false);
    return;
  }
  const BotDecision decision = m_planner.decide(world);
  if (auto* input = m_engine.findService<engine::Input>()) {
    // The bot steers with the tilt as it comes, whatever the player set, so its runs compare across saves.
    input->setTiltTuning({});
    // Only x carries the tilt; y and z go back as they were read.
    const Vec3 now = input->acceleration();
    input->setDeviceAcceleration({decision.tilt, now.y, now.z});
  }
  holdFly(decision.fly);
}

}  // namespace app
