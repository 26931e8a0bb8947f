// Screenshots from the real program: the script command and --screenshot write the frame drawn, in a window
// and without a display, and a headless run refuses both with a clear line.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "backends/png/png_file.hpp"
#include "support/game_binary.hpp"
#include "support/temp_dir.hpp"

namespace {

using testing_support::readText;

// `launcher` goes before the program (an `env` that takes the display away, say).
int runGame(const std::string& arguments, const std::string& errFile, const std::string& launcher = "") {
  return testing_support::runGameBinary(arguments, ">/dev/null 2>" + errFile, launcher);
}

TEST(Windowed, TheScreenshotCommandAndOptionWriteTheFrameDrawn) {
  testing_support::TempDir dir;
  std::ofstream(dir.file("shots.script")) << "scene gallery\nframes 10\nscreenshot \"" << dir.file("a b/first.png")
                                          << "\"\nscene empty\nframes 2\n";
  // From the empty scene: the first scene, the tutorial, would turn the window upright.
  const int status = runGame("--scene empty --seed 1 --data-dir " + dir.file("data") + " --script " +
                                 dir.file("shots.script") +
                                 " --screenshot " + dir.file("last.png"),
                             dir.file("err.txt"));
  ASSERT_EQ(status, 0) << readText(dir.file("err.txt"));
  std::string error;
  std::optional<engine::Image> first = engine::readPng(dir.file("a b/first.png"), error);
  std::optional<engine::Image> last = engine::readPng(dir.file("last.png"), error);
  ASSERT_TRUE(first && last) << error;
  EXPECT_EQ(first->width, 960);
  EXPECT_EQ(first->height, 540);
  // The gallery is full of colour; the empty scene is its camera's background alone.
  auto distinct = [](const engine::Image& image) {
    std::set<uint32_t> colours;
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
      colours.insert(image.rgba[i] | image.rgba[i + 1] << 8 | image.rgba[i + 2] << 16);
    }
    return colours.size();
  };
  EXPECT_GT(distinct(*first), 1000u);
  EXPECT_EQ(distinct(*last), 1u);
}

// Without a display the game draws through SDL's offscreen driver, whose surface is made once with the window:
// a run that turns the screen upright must still come out whole, its sky at the top included.
TEST(Windowed, WithoutADisplayARunIsPicturedWholeInBothOrientations) {
  testing_support::TempDir dir;
  for (const char* scene : {"thirdMode", "secondMode"}) {
    SCOPED_TRACE(scene);
    const std::string shot = dir.file(std::string(scene) + ".png");
    ASSERT_EQ(runGame(std::string("--scene ") + scene + " --seed 3 --frames 30 --data-dir " + dir.file("data") +
                          " --screenshot " + shot,
                      dir.file("err.txt"), "env -u DISPLAY -u WAYLAND_DISPLAY "),
              0)
        << readText(dir.file("err.txt"));
    std::string error;
    std::optional<engine::Image> frame = engine::readPng(shot, error);
    ASSERT_TRUE(frame) << error;
    EXPECT_EQ(frame->width > frame->height, std::string(scene) == "secondMode");
    // Rows the surface does not hold read back black; the sky is bright.
    for (int y : {0, frame->height / 4, frame->height / 2}) {
      int lit = 0;
      for (int x = 0; x < frame->width; ++x) {
        const uint8_t* p = &frame->rgba[(static_cast<size_t>(y) * frame->width + x) * 4];
        if (p[0] + p[1] + p[2] > 60) ++lit;
      }
      EXPECT_GT(lit, frame->width / 2) << "row " << y;
    }
  }
}

TEST(Screenshot, AHeadlessRunRefusesTheOptionAndTheCommandWithAClearLine) {
  testing_support::TempDir dir;
  EXPECT_EQ(runGame("--headless --screenshot " + dir.file("x.png"), dir.file("err.txt")), 2);
  EXPECT_NE(readText(dir.file("err.txt")).find("--screenshot needs drawing"), std::string::npos);
  std::ofstream(dir.file("s.script")) << "frames 1\nscreenshot x.png\n";
  EXPECT_EQ(runGame("--headless --data-dir " + dir.file("d") + " --script " + dir.file("s.script"),
                    dir.file("err.txt")),
            2);
  EXPECT_NE(readText(dir.file("err.txt")).find("s.script:2: screenshot needs a window"), std::string::npos)
      << readText(dir.file("err.txt"));
}

}  // namespace
