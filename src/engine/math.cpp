#include "engine/math.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

float wrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  // fmod can return values that round to 360 exactly
  return d >= 360.0f ? 0.0f : d;
}
}  // namespace

Quat angleAxisDegrees(float degrees, Vec3 axis) {
  return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
}

Quat fromEulerDegrees(Vec3 d) {
  return angleAxisDegrees(d.y, kUp) * angleAxisDegrees(d.x, kRight) * angleAxisDegrees(d.z, kForward);
}

Vec3 eulerDegrees(Quat q) {
  // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float m12 = m[2][1];
  float x, y, z;
  if (std::abs(m12) < 0.999999f) {
    x = std::asin(-std::clamp(m12, -1.0f, 1.0f));
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: roll and yaw share an axis, so put it all in yaw.
    x = m12 < 0 ? 1.5707963267948966f : -1.5707963267948966f;
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {wrapDegrees(x * kRadToDeg), wrapDegrees(y * kRadToDeg), wrapDegrees(z * kRadToDeg)};
}

Quat lookRotation(Vec3 direction, Vec3 up) {
  if (glm::dot(direction, direction) < 1e-12f) return kIdentity;
  const Vec3 f = glm::normalize(direction);
  Vec3 r = glm::cross(up, f);
  if (glm::dot(r, r) < 1e-12f) {
    // Up is parallel to the direction: any right-angle axis will do, pick one that is stable.
    r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
  }
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

float blend(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

Vec3 blend(Vec3 a, Vec3 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

Color blend(Color a, Color b, float t) {
  return {blend(a.r, b.r, t), blend(a.g, b.g, t), blend(a.b, b.b, t), blend(a.a, b.a, t)};
}

Quat blend(Quat a, Quat b, float t) {
  const float c = std::clamp(t, 0.0f, 1.0f);
  // Take the short way round, then normalise the linear blend.
  if (glm::dot(a, b) < 0) b = -b;
  Quat q(a.w + (b.w - a.w) * c, a.x + (b.x - a.x) * c, a.y + (b.y - a.y) * c, a.z + (b.z - a.z) * c);
  return glm::normalize(q);
}

}  // namespace engine
