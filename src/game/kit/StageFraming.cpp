#include "game/kit/StageFraming.hpp"

#include <algorithm>
#include <cmath>

#include "engine/game_object.hpp"

namespace game {

void StageFraming::lateUpdate() {
  engine::Camera* view = camera.get();
  if (!view || !(areaSize.x > 0) || !(areaSize.y > 0)) return;
  const float tanV = std::tan(glm::radians(std::clamp(view->fieldOfView, 1.0f, 179.0f)) / 2);
  const float tanH = tanV * view->aspect();
  // Far enough back that the box fits the area both across and up.
  const float distance = std::max(worldSize.x / (2 * tanH * areaSize.x), worldSize.y / (2 * tanV * areaSize.y));
  const float ndcX = 2 * areaCentre.x - 1;
  const float ndcY = 1 - 2 * areaCentre.y;
  // The target seen through that point of the view, `distance` ahead, from a camera looking down by `pitch`.
  const engine::Quat look = engine::fromEulerDegrees({pitch, 0, 0});
  const engine::Vec3 seen{ndcX * distance * tanH, ndcY * distance * tanV, distance};
  engine::Transform& rig = view->transform();
  rig.setRotation(look);
  rig.setPosition(target - look * seen);
}

}  // namespace game
