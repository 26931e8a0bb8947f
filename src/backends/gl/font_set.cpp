// Fonts on SDL2_ttf 2.20 (FreeType, HarfBuzz). A single glyph rendered by TTF_RenderGlyph32_Blended sits on a
// line-high surface with its baseline at the font's ascent and the pen at max(0, -left bearing); the bitmap
// is cropped to its ink and keeps those offsets.

#include "backends/gl/font_set.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {

namespace {

// Turns a line height in pixels into the nearest whole point size, asks SDL2_ttf for metrics at
// that size and scales them to the height asked for. The float-sized methods go through scaleFor
// and then the point-sized ones, whose results are cached unscaled, so heights that share a point
// size share entries. Bitmaps are rendered at the point size and left unscaled. Both faces are
// opened once and resized in place, so code that depends on the size must get its face through
// font().
constexpr int kReferencePoints = 100;
constexpr int kMaxPoints = 400;  // fits the 9 bits the cache keys give it

// Bit 0 holds the weight, the point size starts at bit 1 and the character at bit 20. A bold 'A'
// (65) at 12 points gives 65 * 1048576 + 24 + 1 = 68157465.
uint64_t glyphKey(char32_t ch, bool bold, int points) {
  return (static_cast<uint64_t>(ch) << 20) | (static_cast<uint64_t>(points) << 1) | (bold ? 1u : 0u);
}

}  // namespace

std::unique_ptr<FontSet> FontSet::open(std::string& error, const std::string& regularPath,
                                       const std::string& boldPath) {
  // Checked before SDL2_ttf starts, so there is nothing to undo on failure. The error_code
  // overload reports trouble by returning false instead of throwing.
  for (const std::string* path : {&regularPath, &boldPath}) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec)) {
      error = "the font " + *path + " is missing; install the Debian package fonts-dejavu-core";
      return nullptr;
    }
  }
  if (TTF_Init() != 0) {
    error = std::string("cannot start SDL2_ttf (") + TTF_GetError() + ")";
    return nullptr;
  }
  std::unique_ptr<FontSet> set(new FontSet());
  // Set as soon as the library runs: on the error returns below, the destructor then closes a font
  // already opened and calls TTF_Quit.
  set->m_started = true;
  const std::string* paths[2] = {&regularPath, &boldPath};
  for (int i = 0; i < 2; ++i) {
    set->m_fonts[i] = TTF_OpenFont(paths[i]->c_str(), kReferencePoints);
    if (!set->m_fonts[i]) {
      error = "cannot read the font " + *paths[i] + " (" + TTF_GetError() +
              "); reinstall the Debian package fonts-dejavu-core";
      return nullptr;
    }
    set->m_points[i] = kReferencePoints;
  }
  // Measured on the regular face only, at a large size where rounding to whole pixels matters
  // little. A height of 117 at 100 points would give 1.17 pixels per point.
  set->m_heightPerPoint = static_cast<float>(TTF_FontHeight(set->m_fonts[0])) / kReferencePoints;
  return set;
}

FontSet::~FontSet() {
  for (TTF_Font* f : m_fonts) {
    if (f) TTF_CloseFont(f);
  }
  if (m_started) TTF_Quit();  // SDL2_ttf counts its users
}

// At 1.17 pixels per point, 20 pixels give 17.09 and so 17 points. The clamp turns a size of 0
// into 1 point and keeps large sizes within the cache keys.
int FontSet::pointSizeFor(float pixels) const {
  const float points = std::round(pixels / m_heightPerPoint);
  return std::clamp(static_cast<int>(points), 1, kMaxPoints);
}

// Resizes only on a real change, since SDL2_ttf drops its rendered glyphs when the size changes.
// The returned face keeps this size only until the next call for the same weight with another
// size.
TTF_Font* FontSet::font(bool bold, int points) {
  const int i = bold ? 1 : 0;
  if (m_points[i] != points) {
    TTF_SetFontSize(m_fonts[i], points);
    m_points[i] = points;
  }
  return m_fonts[i];
}

// Height and ascent are read together and cached as a pair under size and weight; bold at 12
// points has key 25.
float FontSet::lineHeight(bool bold, int points) {
  const uint32_t key = static_cast<uint32_t>(points) << 1 | (bold ? 1u : 0u);
  auto it = m_faces.find(key);
  if (it == m_faces.end()) {
    TTF_Font* f = font(bold, points);
    it = m_faces.emplace(key, std::make_pair(static_cast<float>(TTF_FontHeight(f)),
                                             static_cast<float>(TTF_FontAscent(f))))
             .first;
  }
  return it->second.first;
}

float FontSet::ascentAt(bool bold, int points) {
  // Called for its effect on the cache: without it, operator[] could insert a pair of zeros.
  lineHeight(bold, points);
  return m_faces[static_cast<uint32_t>(points) << 1 | (bold ? 1u : 0u)].second;
}

// ASCII is passed through unchecked. Another character missing from the face becomes U+FFFD, or
// '?' if that is missing too. Coverage does not depend on size, so the face is used without
// font().
char32_t FontSet::drawable(char32_t ch, bool bold) {
  if (ch < 0x80) return ch;
  TTF_Font* f = m_fonts[bold ? 1 : 0];
  if (TTF_GlyphIsProvided32(f, ch)) return ch;
  return TTF_GlyphIsProvided32(f, 0xFFFD) ? 0xFFFD : U'?';
}

// Cached under the character asked for, not its substitute, so a hit skips the coverage check as
// well. If the metrics call fails, the advance stays 0 and is cached as such.
float FontSet::advanceAt(char32_t ch, bool bold, int points) {
  const uint64_t key = glyphKey(ch, bold, points);
  auto it = m_advances.find(key);
  if (it != m_advances.end()) return it->second;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  TTF_GlyphMetrics32(font(bold, points), drawable(ch, bold), &minx, &maxx, &miny, &maxy, &advance);
  m_advances.emplace(key, static_cast<float>(advance));
  return static_cast<float>(advance);
}

namespace {

// Crops a rendered white-on-transparent surface to its ink; the pen starts `penX` pixels into the surface.
GlyphBitmap cropToInk(SDL_Surface* rendered, int penX) {
  // Takes over the rendered surface and frees it. A null surface, from a failed render, gives an
  // empty bitmap.
  GlyphBitmap bitmap;
  if (!rendered) return bitmap;
  // RGBA32 fixes the byte order in memory on any platform, so alpha is the fourth byte of a pixel.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return bitmap;
  const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
  // The bounds start inside out. If no pixel has ink, right stays -1 and the bitmap stays empty,
  // as for a space.
  int left = surface->w, right = -1, top = surface->h, bottom = -1;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (pixels[y * surface->pitch + x * 4 + 3] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right >= left) {
    // Both edges are inclusive: ink from column 3 to 7 is 5 wide.
    bitmap.width = right - left + 1;
    bitmap.height = bottom - top + 1;
    bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        bitmap.coverage[static_cast<size_t>(y * bitmap.width + x)] =
            pixels[(top + y) * surface->pitch + (left + x) * 4 + 3];
      }
    }
    // Ink starting at column 3 with the pen at column 2 gives an offset of 1; ink left of the pen
    // gives a negative one.
    bitmap.offsetX = left - penX;
    bitmap.offsetY = top;
  }
  SDL_FreeSurface(surface);
  return bitmap;
}

}  // namespace

GlyphBitmap FontSet::rasterize(char32_t ch, bool bold, int points) {
  // Substituted first, so the metrics and the image describe the same glyph.
  ch = drawable(ch, bold);
  TTF_Font* f = font(bold, points);
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  TTF_GlyphMetrics32(f, ch, &minx, &maxx, &miny, &maxy, &advance);
  // A left bearing of -2 puts the pen 2 pixels into the surface; a positive bearing leaves it at
  // 0.
  return cropToInk(TTF_RenderGlyph32_Blended(f, ch, SDL_Color{255, 255, 255, 255}), std::max(0, -minx));
}

GlyphBitmap FontSet::rasterizeLine(const std::string& utf8, bool bold, int points, int& advance) {
  // Set before the early return, so an empty line reports a width of 0.
  advance = 0;
  if (utf8.empty()) return {};
  TTF_Font* f = font(bold, points);
  int height = 0;
  TTF_SizeUTF8(f, utf8.c_str(), &advance, &height);
  // The surface starts at the first glyph's left bearing when that reaches left of the pen.
  const std::u32string first = decodeUtf8(std::string_view(utf8).substr(0, 4));
  int minx = 0, maxx = 0, miny = 0, maxy = 0, glyphAdvance = 0;
  // Four bytes hold the longest UTF-8 sequence, so the first character is complete even when the
  // cut splits a later one.
  if (!first.empty()) TTF_GlyphMetrics32(f, drawable(first[0], bold), &minx, &maxx, &miny, &maxy, &glyphAdvance);
  return cropToInk(TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}), std::max(0, -minx));
}

float FontSet::scaleFor(float size, bool bold, int& points) {
  points = pointSizeFor(size);
  return size / lineHeight(bold, points);
}

float FontSet::ascent(float size, bool bold) {
  int points = 0;
  const float scale = scaleFor(size, bold, points);
  return ascentAt(bold, points) * scale;
}

float FontSet::advance(char32_t ch, float size, bool bold) {
  int points = 0;
  const float scale = scaleFor(size, bold, points);
  return advanceAt(ch, bold, points) * scale;
}

float FontSet::kerning(char32_t left, char32_t right, float size, bool bold) {
  int points = 0;
  const float scale = scaleFor(size, bold, points);
  // From the lowest bit: 1 for weight, 9 for points, 21 for the right character and then the left
  // one. 21 bits hold the highest code point, 0x10FFFF, so fields do not overlap.
  const uint64_t key = (static_cast<uint64_t>(left) << 31) | (static_cast<uint64_t>(right) << 10) |
                       (static_cast<uint64_t>(points) << 1) | (bold ? 1u : 0u);
  auto it = m_kerning.find(key);
  if (it == m_kerning.end()) {
    // Both characters are replaced as they would be when drawn, so the kerning fits the glyphs
    // shown.
    const int k = TTF_GetFontKerningSizeGlyphs32(font(bold, points), drawable(left, bold), drawable(right, bold));
    it = m_kerning.emplace(key, static_cast<float>(k)).first;
  }
  return it->second * scale;
}

}  // namespace engine
