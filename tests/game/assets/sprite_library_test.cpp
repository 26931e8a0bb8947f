// The procedural sprites: every listed name paints a picture with shape, shared once made.

#include <gtest/gtest.h>

#include "game/assets/sprite_library.hpp"

namespace {

TEST(SpriteLibrary, EveryNamedSpriteIsPaintedOnceWithShapeAndUnknownNamesAreNull) {
  assets::SpriteLibrary library;
  for (const std::string& name : assets::SpriteLibrary::names()) {
    SCOPED_TRACE(name);
    engine::SpriteRef sprite = library.get(name);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, name);
    EXPECT_EQ(library.get(name), sprite);
    const engine::Image& image = *sprite->image;
    ASSERT_EQ(image.rgba.size(), static_cast<size_t>(image.width * image.height * 4));
    int opaque = 0, clear = 0;
    for (size_t i = 3; i < image.rgba.size(); i += 4) {
      opaque += image.rgba[i] > 128;
      clear += image.rgba[i] < 5;
    }
    EXPECT_GT(opaque, image.width * image.height / 20);
    // Backgrounds fill their picture; everything else has a shape with transparent surroundings.
    if (name != "sky" && name != "sunset") {
      EXPECT_GT(clear, image.width * image.height / 20);
    }
  }
  // Frames stretch by nine slices; icons as a whole.
  EXPECT_GT(library.get("frame")->border.x, 0.0f);
  EXPECT_EQ(library.get("heart")->border, engine::Vec4(0.0f));
  EXPECT_EQ(library.get("nothing"), nullptr);
}

}  // namespace
