// The field of view that keeps a station in sight on a narrow screen.

#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "game/kit/FitFieldOfView.hpp"

namespace {

TEST(FitFieldOfView, ANarrowScreenOpensTheViewToKeepTheWidth) {
  game::FitFieldOfView fit;
  fit.fieldOfView = 60;
  fit.minHorizontalFieldOfView = 64;
  const float portrait = 540.0f / 960.0f;
  struct Case {
    float aspect, expected;
  };
  const float opened = glm::degrees(2.0f * std::atan(std::tan(glm::radians(32.0f)) / portrait));
  for (const Case c : {Case{16.0f / 9.0f, 60}, Case{portrait, opened}, Case{1.0f, 64}, Case{0.0f, 60}}) {
    EXPECT_NEAR(fit.fitted(c.aspect), c.expected, 1e-3f) << c.aspect;
  }
  fit.minHorizontalFieldOfView = 0;
  EXPECT_FLOAT_EQ(fit.fitted(portrait), 60);
}

}  // namespace
