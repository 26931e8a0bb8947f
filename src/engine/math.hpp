#pragma once
// Vector maths for the engine and the game. Axes: x right, y up, z forward; angles in degrees at the API.
// Euler angles use the order z, then x, then y (roll applied first, yaw last), the usual convention of
// game editors; eulerDegrees() returns each angle in [0, 360).

#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// RGBA, each channel a float in [0, 1] in normal use.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color& x, const Color& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
  friend bool operator!=(const Color& x, const Color& y) { return !(x == y); }
};

inline constexpr Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};

Quat fromEulerDegrees(Vec3 degrees);
Vec3 eulerDegrees(Quat rotation);
Quat angleAxisDegrees(float degrees, Vec3 axis);

// A rotation whose forward points along `direction` and whose up is as close to `up` as possible.
// A zero direction gives the identity.
Quat lookRotation(Vec3 direction, Vec3 up = kUp);

// Blends with t clamped to [0, 1]: a + (b - a) * t per channel or axis; rotations are normalised.
float blend(float a, float b, float t);
Vec3 blend(Vec3 a, Vec3 b, float t);
Color blend(Color a, Color b, float t);
Quat blend(Quat a, Quat b, float t);

}  // namespace engine
