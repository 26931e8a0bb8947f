/*
 * Derives the camera's vertical angle from its current aspect each frame, so a resize is followed.
 */
#include "game/kit/FitFieldOfView.hpp"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/camera.hpp"
#include "engine/game_object.hpp"

namespace game {

float FitFieldOfView::fitted(float aspect) const {
  if (!(aspect > 0) || minHorizontalFieldOfView <= 0) return fieldOfView;
  // The cap keeps the half angle below 90 degrees, where the tangent has no bound.
  const float halfWide = glm::radians(std::min(minHorizontalFieldOfView, 170.0f)) * 0.5f;
  // A minimum of 60 at aspect 0.5 needs about 98 degrees.
  const float needed = glm::degrees(2.0f * std::atan(std::tan(halfWide) / aspect));
  return std::clamp(std::max(fieldOfView, needed), 1.0f, 150.0f);
}

void FitFieldOfView::lateUpdate() {
  if (auto* camera = getComponent<engine::Camera>()) camera->fieldOfView = fitted(camera->aspect());
}

}  // namespace game
