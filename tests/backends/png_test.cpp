// PNG files: what is written reads back the same; failures say why and leave nothing behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backends/png/png_file.hpp"
#include "support/temp_dir.hpp"

namespace {

// Writes a small image, reads it back and compares size and bytes, then provokes three failures: a
// missing folder, a pixel buffer of the wrong length and a file that is no PNG. Each must return a
// false result, and the failed writes must leave no file under the names checked.
TEST(Png, AnImageReadsBackPixelForPixelAndFailuresSayWhy) {
  testing_support::TempDir dir;
  engine::Image image;
  image.width = 7;
  image.height = 3;
  for (int i = 0; i < image.width * image.height; ++i) {
    // Alpha alternates between 255 and 128, so a lost or premultiplied alpha channel would show.
    image.rgba.insert(image.rgba.end(), {static_cast<uint8_t>(i * 11), static_cast<uint8_t>(255 - i), 0,
                                         static_cast<uint8_t>(i % 2 ? 255 : 128)});
  }
  std::string error;
  ASSERT_TRUE(engine::writePng(dir.file("a.png"), image, error)) << error;
  std::optional<engine::Image> back = engine::readPng(dir.file("a.png"), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->width, 7);
  EXPECT_EQ(back->height, 3);
  EXPECT_EQ(back->rgba, image.rgba);

  EXPECT_FALSE(engine::writePng(dir.file("missing/folder/a.png"), image, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(dir.file("missing/folder/a.png.partial")));

  engine::Image torn = image;
  // 7 * 3 pixels need 84 bytes; this leaves 83.
  torn.rgba.pop_back();
  EXPECT_FALSE(engine::writePng(dir.file("torn.png"), torn, error));
  EXPECT_FALSE(std::filesystem::exists(dir.file("torn.png")));

  std::ofstream(dir.file("text.png")) << "not a picture";
  EXPECT_FALSE(engine::readPng(dir.file("text.png"), error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
