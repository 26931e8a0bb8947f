#pragma once
// Glyphs baked on first use into one single-channel texture (coverage, read as white with that alpha), packed
// in shelves. A 4 x 4 block of full coverage in the corner serves flat rectangles, so text and plain UI
// rectangles share one texture and one batch. When the atlas fills up, the glyphs that do not fit are
// skipped for that frame and the atlas starts afresh at the next one. Needs a current GL context.

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

#include "backends/gl/font_set.hpp"
#include "platform/math.hpp"

namespace engine {

class GlyphAtlas {
 public:
  struct Glyph {
    Vec2 uvMin{0.0f}, uvMax{0.0f};  // v grows downwards, as the bitmap rows do
    int width = 0, height = 0;      // pixels; zero for blank glyphs
    int offsetX = 0, offsetY = 0;   // from the pen and from the top of the line
  };

  GlyphAtlas(FontSet& fonts, int size = 2048);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Null when the atlas has no room left this frame.
  const Glyph* glyph(char32_t ch, bool bold, int points);
  GLuint texture() const { return m_texture; }
  Vec2 whiteUv() const { return m_whiteUv; }
  // Starts afresh if the previous frame ran out of room.
  void beginFrame();
  int glyphCount() const { return static_cast<int>(m_glyphs.size()); }

 private:
  void reset();

  FontSet& m_fonts;
  int m_size;
  GLuint m_texture = 0;
  Vec2 m_whiteUv{0.0f};
  std::unordered_map<uint64_t, Glyph> m_glyphs;
  int m_shelfX = 0, m_shelfY = 0, m_shelfHeight = 0;
  bool m_full = false;
};

}  // namespace engine
