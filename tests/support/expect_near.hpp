#pragma once
// Vector comparison within a small tolerance, for poses computed through rotations.

#include <gtest/gtest.h>

#include "engine/math.hpp"

namespace testing_support {

inline void expectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace testing_support
