#pragma once
// Lays text out in a rectangle: UTF-8 decoding, '\n' line breaks, wrapping at blanks when a line is wider
// than the rectangle (a single word wider than it stays whole), and the nine alignments of TextAlign. Each
// line is `size` pixels high. Pure computation over a TextMetrics, so it is tested without fonts or GL.

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw2d.hpp"

namespace engine {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Distance from the top of a line to its baseline, for lines `size` pixels high.
  virtual float ascent(float size, bool bold) = 0;
  virtual float advance(char32_t ch, float size, bool bold) = 0;
  virtual float kerning(char32_t left, char32_t right, float size, bool bold) = 0;
};

struct PlacedGlyph {
  char32_t ch;
  float x;         // pen position
  float baseline;  // y of the baseline
};

struct LaidLine {
  std::u32string text;  // without the blanks at a wrap
  float x;              // where the line starts, after alignment
  float baseline;
  float width;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // blanks and line breaks left out
  std::vector<LaidLine> lineList;
  Vec2 size{0.0f};                  // widest line, and lines * size
  int lines = 0;
};

// Code points of UTF-8 text; malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

// `wrapWidth` <= 0: no wrapping. The block is placed in `rect` by `align`.
TextLayout layoutText(TextMetrics& metrics, std::string_view text, float size, bool bold, const Rect& rect,
                      TextAlign align, float wrapWidth);

}  // namespace engine
