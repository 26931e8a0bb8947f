#pragma once
// The game's two fonts (DejaVu Sans and DejaVu Sans Bold from the Debian package fonts-dejavu-core) through
// SDL2_ttf: line metrics, advances and kerning for layout, and single glyphs rasterised to coverage bitmaps
// for the glyph atlas. Needs no display. Sizes are asked for in pixels per line and served by the nearest
// whole point size, whose metrics are scaled to the size asked for.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/gl/text_layout.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine {

inline constexpr const char* kRegularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct GlyphBitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;  // width * height, rows from the top
  int offsetX = 0;                // of the bitmap's left edge from the pen position
  int offsetY = 0;                // of the bitmap's top edge from the top of the line
};

class FontSet final : public TextMetrics {
 public:
  // Both fonts, or null with `error` naming the missing file and the package that provides it.
  static std::unique_ptr<FontSet> open(std::string& error, const std::string& regularPath = kRegularFontPath,
                                       const std::string& boldPath = kBoldFontPath);
  ~FontSet() override;
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // The whole point size whose lines are closest to `pixels` high (at least 1).
  int pointSizeFor(float pixels) const;
  // Line height and ascent in pixels at a point size.
  float lineHeight(bool bold, int points);
  float ascentAt(bool bold, int points);
  float advanceAt(char32_t ch, bool bold, int points);
  GlyphBitmap rasterize(char32_t ch, bool bold, int points);
  // A whole line, shaped and kerned by SDL2_ttf; `advance` gets its width in pixels.
  GlyphBitmap rasterizeLine(const std::string& utf8, bool bold, int points, int& advance);
  // A code point the fonts lack is drawn as this one.
  char32_t drawable(char32_t ch, bool bold);

  // TextMetrics, for lines `size` pixels high.
  float ascent(float size, bool bold) override;
  float advance(char32_t ch, float size, bool bold) override;
  float kerning(char32_t left, char32_t right, float size, bool bold) override;

 private:
  FontSet() = default;
  TTF_Font* font(bool bold, int points);
  float scaleFor(float size, bool bold, int& points);

  TTF_Font* m_fonts[2] = {nullptr, nullptr};
  int m_points[2] = {0, 0};
  float m_heightPerPoint = 1.0f;
  bool m_started = false;
  std::unordered_map<uint64_t, float> m_advances;
  std::unordered_map<uint64_t, float> m_kerning;
  std::unordered_map<uint32_t, std::pair<float, float>> m_faces;  // (height, ascent) by size and weight
};

}  // namespace engine
