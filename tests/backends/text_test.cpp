// Text: layout in a rectangle (with metrics of fixed width, so positions are exact), UTF-8 decoding, and the
// real fonts through SDL2_ttf (no display needed).

#include <gtest/gtest.h>

#include "backends/gl/font_set.hpp"
#include "backends/gl/text_layout.hpp"
#include "support/temp_dir.hpp"

using engine::Rect;
using engine::TextAlign;

namespace {

// Every glyph is half a line wide, and "AV" kerns by -1.
struct FixedMetrics : engine::TextMetrics {
  float ascent(float size, bool) override { return size * 0.8f; }
  float advance(char32_t, float size, bool) override { return size * 0.5f; }
  float kerning(char32_t a, char32_t b, float, bool) override { return a == U'A' && b == U'V' ? -1.0f : 0.0f; }
};

std::string lineStarts(const engine::TextLayout& layout) {
  std::string out;
  float baseline = -1e9f;
  for (const auto& g : layout.glyphs) {
    if (g.baseline != baseline) {
      if (!out.empty()) out += " | ";
      out += std::to_string(static_cast<int>(g.x)) + "," + std::to_string(static_cast<int>(g.baseline)) + ":";
      baseline = g.baseline;
    }
    out += static_cast<char>(g.ch);
  }
  return out;
}

TEST(TextLayout, WrapsAtBlanksBreaksAtNewlinesAndPlacesTheBlockByItsAlignment) {
  FixedMetrics metrics;
  const Rect box{100, 50, 100, 60};  // 10 glyphs of size 20 per line, 3 lines high
  struct Case {
    const char* text;
    TextAlign align;
    float wrap;
    const char* expected;
  };
  const Case cases[] = {
      {"one two", TextAlign::UpperLeft, 100, "100,66:onetwo"},
      {"one two three four", TextAlign::UpperLeft, 100, "100,66:onetwo | 100,86:threefour"},
      {"one\ntwo", TextAlign::UpperRight, 100, "170,66:one | 170,86:two"},
      {"abc", TextAlign::MiddleCenter, 100, "135,86:abc"},
      {"abc", TextAlign::LowerRight, 100, "170,106:abc"},
      // A word wider than the box stays whole on a line of its own.
      {"a verylongwordhere b", TextAlign::UpperLeft, 100, "100,66:a | 100,86:verylongwordhere | 100,106:b"},
      // No wrapping asked for: one line, however long.
      {"one two three four", TextAlign::UpperLeft, 0, "100,66:onetwothreefour"},
      {"", TextAlign::UpperLeft, 100, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(lineStarts(engine::layoutText(metrics, c.text, 20, false, box, c.align, c.wrap)), c.expected);
  }
  const engine::TextLayout kerned = engine::layoutText(metrics, "AVA", 20, false, box, TextAlign::UpperLeft, 0);
  ASSERT_EQ(kerned.glyphs.size(), 3u);
  EXPECT_FLOAT_EQ(kerned.glyphs[1].x, 109.0f);
  EXPECT_FLOAT_EQ(kerned.size.x, 29.0f);
  EXPECT_EQ(engine::layoutText(metrics, "a\nb\nc", 20, false, box, TextAlign::UpperLeft, 0).size,
            engine::Vec2(10, 60));
}

TEST(TextLayout, DecodesUtf8AndReplacesMalformedBytes) {
  EXPECT_EQ(engine::decodeUtf8("aé€😀"), (std::u32string{U'a', 0xE9, 0x20AC, 0x1F600}));
  EXPECT_EQ(engine::decodeUtf8("a\xC3"), (std::u32string{U'a', 0xFFFD}));           // cut short
  EXPECT_EQ(engine::decodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));      // overlong
  EXPECT_EQ(engine::decodeUtf8("\xED\xA0\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD}));  // surrogate
  EXPECT_EQ(engine::decodeUtf8("\xFF" "b"), (std::u32string{0xFFFD, U'b'}));
}

TEST(Fonts, TheGameFontsGiveLinesOfTheAskedHeightAndGlyphBitmaps) {
  std::string error;
  auto fonts = engine::FontSet::open(error);
  ASSERT_TRUE(fonts) << error;
  for (float size : {12.0f, 18.0f, 36.0f, 80.0f}) {
    const int points = fonts->pointSizeFor(size);
    EXPECT_NEAR(fonts->lineHeight(false, points), size, size * 0.06f + 0.6f);
    EXPECT_GT(fonts->ascent(size, false), size * 0.6f);
    EXPECT_LT(fonts->ascent(size, false), size);
  }
  // Bold is wider; unknown code points are drawn as a replacement that has a width.
  EXPECT_GT(fonts->advance(U'W', 40, true), fonts->advance(U'W', 40, false));
  EXPECT_GT(fonts->advance(0x10FFFD, 40, false), 0.0f);
  const engine::GlyphBitmap h = fonts->rasterize(U'H', false, fonts->pointSizeFor(40));
  ASSERT_GT(h.width, 10);
  ASSERT_GT(h.height, 20);
  // The bitmap sits on the baseline: its bottom row is just above the line's ascent.
  const float ascent = fonts->ascentAt(false, fonts->pointSizeFor(40));
  EXPECT_NEAR(static_cast<float>(h.offsetY + h.height), ascent, 1.5f);
  EXPECT_EQ(fonts->rasterize(U' ', false, 20).width, 0);
}

TEST(Fonts, AMissingFontIsAOneLineErrorThatNamesThePackage) {
  testing_support::TempDir dir;
  std::string error;
  EXPECT_FALSE(engine::FontSet::open(error, dir.file("DejaVuSans.ttf"), engine::kBoldFontPath));
  EXPECT_NE(error.find(dir.file("DejaVuSans.ttf")), std::string::npos) << error;
  EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

}  // namespace
