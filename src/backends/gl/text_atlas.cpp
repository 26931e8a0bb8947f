#include "backends/gl/text_atlas.hpp"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
constexpr int kPadding = 1;  // keeps linear filtering from bleeding between neighbours
constexpr int kWhiteBlock = 4;

// Coverage goes up as one red byte a texel that the swizzle reads as white with that alpha; without a swizzle,
// as luminance 255 and alpha, which reads the same.
void uploadCoverage(bool whole, int x, int y, int width, int height, const uint8_t* coverage) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if constexpr (kGlHasSwizzle) {
    if (whole) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
    } else {
      glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RED, GL_UNSIGNED_BYTE, coverage);
    }
    return;
  }
  std::vector<uint8_t> pairs(static_cast<size_t>(width) * static_cast<size_t>(height) * 2, 255);
  for (size_t i = 0; i < pairs.size() / 2; ++i) pairs[i * 2 + 1] = coverage[i];
  if (whole) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, width, height, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                 pairs.data());
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, pairs.data());
  }
}

}  // namespace

TextAtlas::TextAtlas(FontSet& fonts, int size) : m_fonts(fonts), m_size(size) {
  glGenTextures(1, &m_texture);
  glBindTexture(GL_TEXTURE_2D, m_texture);
  // Lines are drawn one texel to one pixel at whole-pixel places, so the nearest texel is exact (and much
  // cheaper to fetch on a software rasteriser than a filtered one).
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
#ifndef __EMSCRIPTEN__
  const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
#endif
  reset();
}

TextAtlas::~TextAtlas() { glDeleteTextures(1, &m_texture); }

void TextAtlas::reset() {
  std::vector<uint8_t> clear(static_cast<size_t>(m_size) * static_cast<size_t>(m_size), 0);
  for (int y = 0; y < kWhiteBlock; ++y) {
    for (int x = 0; x < kWhiteBlock; ++x) clear[static_cast<size_t>(y * m_size + x)] = 255;
  }
  glBindTexture(GL_TEXTURE_2D, m_texture);
  uploadCoverage(true, 0, 0, m_size, m_size, clear.data());
  m_whiteUv = Vec2(kWhiteBlock * 0.5f / static_cast<float>(m_size));
  m_runs.clear();
  m_shelfX = kWhiteBlock + kPadding;
  m_shelfY = 0;
  m_shelfHeight = kWhiteBlock;
  m_full = false;
}

void TextAtlas::beginFrame() {
  // Past three quarters, start afresh between frames rather than run out in the middle of one.
  if (m_full || m_shelfY > m_size * 3 / 4) reset();
}

const TextAtlas::Run* TextAtlas::run(const std::string& utf8, bool bold, int points) {
  std::string key;
  key.reserve(utf8.size() + 6);
  key += bold ? 'b' : 'r';
  key += std::to_string(points);
  key += ':';
  key += utf8;
  auto it = m_runs.find(key);
  if (it != m_runs.end()) return &it->second;
  if (m_full) return nullptr;

  Run run;
  const GlyphBitmap bitmap = m_fonts.rasterizeLine(utf8, bold, points, run.advance);
  run.width = bitmap.width;
  run.height = bitmap.height;
  run.offsetX = bitmap.offsetX;
  run.offsetY = bitmap.offsetY;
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
    uploadCoverage(false, m_shelfX, m_shelfY, bitmap.width, bitmap.height, bitmap.coverage.data());
    const float inv = 1.0f / static_cast<float>(m_size);
    run.uvMin = Vec2(static_cast<float>(m_shelfX), static_cast<float>(m_shelfY)) * inv;
    run.uvMax = Vec2(static_cast<float>(m_shelfX + bitmap.width), static_cast<float>(m_shelfY + bitmap.height)) * inv;
    m_shelfX += bitmap.width + kPadding;
    m_shelfHeight = std::max(m_shelfHeight, bitmap.height);
  }
  return &m_runs.emplace(std::move(key), run).first->second;
}

}  // namespace engine
