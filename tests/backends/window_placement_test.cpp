// Where the window goes when its orientation changes: centred in the display's usable area, scaled down (in
// proportion) when the display is too small for it, its frame included, never blown up.

#include <gtest/gtest.h>

#include "backends/sdl/window_placement.hpp"

namespace {

TEST(WindowPlacement, CentresInTheUsableAreaAndScalesDownToFitWithItsFrame) {
  struct Case {
    const char* what;
    engine::WindowRect usable;
    engine::WindowFrame frame;
    int width, height;
    engine::WindowRect expected;
  };
  const Case cases[] = {
      {"portrait on a 1280x1024 screen", {0, 0, 1280, 1024}, {}, 540, 960, {370, 32, 540, 960}},
      {"landscape on the same screen", {0, 0, 1280, 1024}, {}, 960, 540, {160, 242, 960, 540}},
      // A title bar of 30 and borders of 2 still fit under a 1024-px-high screen.
      {"portrait with a frame", {0, 0, 1280, 1024}, {30, 2, 2, 2}, 540, 960, {370, 46, 540, 960}},
      // A panel of 40 px at the top: the usable area starts below it.
      {"below a panel", {0, 40, 1280, 984}, {}, 540, 960, {370, 52, 540, 960}},
      {"portrait on a 768-px-high laptop", {0, 0, 1366, 768}, {}, 540, 960, {467, 0, 432, 768}},
      {"scaled with its frame", {0, 27, 1366, 741}, {30, 0, 0, 0}, 540, 960, {483, 57, 399, 711}},
      {"on a second display to the right", {1920, 0, 1080, 1920}, {}, 960, 540, {1980, 690, 960, 540}},
      {"a display narrower than landscape", {0, 0, 800, 600}, {}, 960, 540, {0, 75, 800, 450}},
      {"never blown up", {0, 0, 3840, 2160}, {}, 540, 960, {1650, 600, 540, 960}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::WindowRect placed = engine::placeWindow(c.usable, c.frame, c.width, c.height);
    EXPECT_EQ(placed.x, c.expected.x);
    EXPECT_EQ(placed.y, c.expected.y);
    EXPECT_EQ(placed.width, c.expected.width);
    EXPECT_EQ(placed.height, c.expected.height);
    // The whole window, frame included, lies inside the usable area.
    EXPECT_GE(placed.x - c.frame.left, c.usable.x);
    EXPECT_GE(placed.y - c.frame.top, c.usable.y);
    EXPECT_LE(placed.x + placed.width + c.frame.right, c.usable.x + c.usable.width);
    EXPECT_LE(placed.y + placed.height + c.frame.bottom, c.usable.y + c.usable.height);
  }
}

}  // namespace
