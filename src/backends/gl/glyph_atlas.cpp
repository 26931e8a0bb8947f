/*
 * Rasterizes a character at a given weight and size the first time it is asked for, uploads its
 * coverage and remembers where it went, so later requests are a map lookup. A bake that finds no
 * room sets m_full, which stops further baking while stored glyphs are still returned.
 * beginFrame() acts on that flag and belongs before a frame's lookups, since the reset it may do
 * invalidates the pointers glyph() gave out.
 */
#include "backends/gl/glyph_atlas.hpp"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
constexpr int kPadding = 1;  // keeps linear filtering from bleeding between neighbours
constexpr int kWhiteBlock = 4;
}  // namespace

GlyphAtlas::GlyphAtlas(FontSet& fonts, int size) : m_fonts(fonts), m_size(size) {
  glGenTextures(1, &m_texture);
  glBindTexture(GL_TEXTURE_2D, m_texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  reset();
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &m_texture); }

void GlyphAtlas::reset() {
  std::vector<uint8_t> clear(static_cast<size_t>(m_size) * static_cast<size_t>(m_size), 0);
  for (int y = 0; y < kWhiteBlock; ++y) {
    for (int x = 0; x < kWhiteBlock; ++x) clear[static_cast<size_t>(y * m_size + x)] = 255;
  }
  glBindTexture(GL_TEXTURE_2D, m_texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, m_size, m_size, 0, GL_RED, GL_UNSIGNED_BYTE, clear.data());
  // The middle of the white block, 2 / 2048 at the default size, where the four texels that a
  // linear sample blends are all 255.
  m_whiteUv = Vec2(kWhiteBlock * 0.5f / static_cast<float>(m_size));
  m_glyphs.clear();
  m_shelfX = kWhiteBlock + kPadding;
  m_shelfY = 0;
  m_shelfHeight = kWhiteBlock;
  m_full = false;
}

void GlyphAtlas::beginFrame() {
  if (m_full) reset();
}

const GlyphAtlas::Glyph* GlyphAtlas::glyph(char32_t ch, bool bold, int points) {
  // Bold takes bit 0 and the size bits 1 to 19, so sizes up to 524287 stay clear of the character:
  // bold 'A' at 16 gives (65 << 20) | 32 | 1.
  const uint64_t key = (static_cast<uint64_t>(ch) << 20) | (static_cast<uint64_t>(points) << 1) | (bold ? 1u : 0u);
  auto it = m_glyphs.find(key);
  if (it != m_glyphs.end()) return &it->second;
  if (m_full) return nullptr;

  const GlyphBitmap bitmap = m_fonts.rasterize(ch, bold, points);
  Glyph glyph;
  glyph.width = bitmap.width;
  glyph.height = bitmap.height;
  glyph.offsetX = bitmap.offsetX;
  glyph.offsetY = bitmap.offsetY;
  if (bitmap.width > 0 && bitmap.height > 0) {
    if (m_shelfX + bitmap.width + kPadding > m_size) {
      m_shelfX = 0;
      m_shelfY += m_shelfHeight + kPadding;
      m_shelfHeight = 0;
    }
    if (bitmap.width > m_size || m_shelfY + bitmap.height > m_size) {
      m_full = true;
      return nullptr;
    }
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, m_shelfX, m_shelfY, bitmap.width, bitmap.height, GL_RED, GL_UNSIGNED_BYTE,
                    bitmap.coverage.data());
    const float inv = 1.0f / static_cast<float>(m_size);
    glyph.uvMin = Vec2(static_cast<float>(m_shelfX), static_cast<float>(m_shelfY)) * inv;
    glyph.uvMax = Vec2(static_cast<float>(m_shelfX + bitmap.width), static_cast<float>(m_shelfY + bitmap.height)) * inv;
    m_shelfX += bitmap.width + kPadding;
    m_shelfHeight = std::max(m_shelfHeight, bitmap.height);
  }
  // Blank glyphs are stored too, with zero size, so they are not rasterized again. Map elements
  // stay put when the table grows, so the pointer holds until reset().
  return &m_glyphs.emplace(key, glyph).first->second;
}

}  // namespace engine
