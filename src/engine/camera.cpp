/*
 * Turns a camera's transform and lens fields into matrices, and converts between screen points and
 * world space. Both conversions share screenSize() and the clamped field of view, so a change to
 * one formula needs its inverse in the other. Nothing is cached; each call reads the current pose
 * and fields.
 */
#include "engine/camera.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.hpp"
#include "engine/screen.hpp"

namespace engine {

namespace {
float clampedFov(float degrees) { return std::clamp(degrees, 1.0f, 179.0f); }
}  // namespace

Camera* Camera::main(const Engine& engine) {
  for (GameObject* object : engine.findWithTag(kMainCameraTag)) {
    for (Camera* camera : object->getComponents<Camera>()) {
      if (camera->isActiveAndEnabled()) return camera;
    }
  }
  return nullptr;
}

Vec2 Camera::screenSize() const {
  if (const Screen* screen = engine().findService<Screen>()) {
    return {static_cast<float>(std::max(1, screen->width())), static_cast<float>(std::max(1, screen->height()))};
  }
  return {static_cast<float>(Screen::kLongSide), static_cast<float>(Screen::kShortSide)};
}

float Camera::aspect() const {
  const Vec2 size = screenSize();
  return size.x / size.y;
}

Mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  // Scale is left out, so a scaled object does not distort its view.
  const Mat4 world = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(world);
}

Mat4 Camera::projectionMatrix(float aspectRatio) const {
  const float nearPlane = std::max(nearClipPlane, 1e-4f);
  // Keeps the depth range from being empty: near 0.3 with far 0.1 gives far 0.3003.
  const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
  return glm::perspectiveLH_NO(glm::radians(clampedFov(fieldOfView)), aspectRatio, nearPlane, farPlane);
}

Ray Camera::screenPointToRay(Vec2 screenPoint) const {
  const Vec2 size = screenSize();
  const float ndcX = 2.0f * screenPoint.x / size.x - 1.0f;
  const float ndcY = 1.0f - 2.0f * screenPoint.y / size.y;
  const float tanHalf = std::tan(glm::radians(clampedFov(fieldOfView)) * 0.5f);
  const Vec3 viewDirection{ndcX * tanHalf * (size.x / size.y), ndcY * tanHalf, 1.0f};
  const Quat rotation = transform().rotation();
  Ray ray;
  ray.direction = glm::normalize(rotation * viewDirection);
  // The unnormalised direction has z = 1, so multiplying it by the near distance ends on the near
  // plane, off-centre points included.
  ray.origin = transform().position() + rotation * (viewDirection * std::max(nearClipPlane, 0.0f));
  return ray;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  const Vec2 size = screenSize();
  const Vec3 view = glm::inverse(transform().rotation()) * (world - transform().position());
  const float tanHalf = std::tan(glm::radians(clampedFov(fieldOfView)) * 0.5f);
  // Dividing by a depth near zero would blow up, so such points report the screen centre. Behind
  // the camera the division goes ahead with a negative z, which mirrors x and y.
  if (std::abs(view.z) < 1e-6f) return {size.x * 0.5f, size.y * 0.5f, view.z};
  const float ndcX = view.x / (view.z * tanHalf * (size.x / size.y));
  const float ndcY = view.y / (view.z * tanHalf);
  return {(ndcX + 1.0f) * 0.5f * size.x, (1.0f - ndcY) * 0.5f * size.y, view.z};
}

}  // namespace engine
