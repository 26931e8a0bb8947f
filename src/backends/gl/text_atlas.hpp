#pragma once
// Lines of text baked on first use into one single-channel texture (coverage, read as white with that
// alpha), packed in shelves: a label costs the rasteriser one quad instead of one per letter, and is shaped
// and kerned by SDL2_ttf as a whole. A 4 x 4 block of full coverage in the corner serves flat rectangles, so
// text and plain UI rectangles share one texture and one batch. Lines not drawn for a while are forgotten
// when the texture fills up: between frames it starts afresh once it is three quarters full, and a line
// that finds no room in a frame is left out of that frame only. Needs a current GL context.

#include "backends/gl/gl_api.hpp"

#include <cstdint>
#include <string>
#include <unordered_map>

#include "backends/gl/font_set.hpp"
#include "engine/math.hpp"

namespace engine {

class TextAtlas {
 public:
  struct Run {
    Vec2 uvMin{0.0f}, uvMax{0.0f};  // v grows downwards, as the bitmap rows do
    int width = 0, height = 0;      // pixels of ink; zero for a blank line
    int offsetX = 0, offsetY = 0;   // from the pen and from the top of the line
    int advance = 0;                // pixels from the pen to the end of the line
  };

  TextAtlas(FontSet& fonts, int size = 2048);
  ~TextAtlas();
  TextAtlas(const TextAtlas&) = delete;
  TextAtlas& operator=(const TextAtlas&) = delete;

  // The baked line, or null when there is no room left in this frame.
  const Run* run(const std::string& utf8, bool bold, int points);
  GLuint texture() const { return m_texture; }
  Vec2 whiteUv() const { return m_whiteUv; }
  void beginFrame();
  int runCount() const { return static_cast<int>(m_runs.size()); }

 private:
  void reset();

  FontSet& m_fonts;
  int m_size;
  GLuint m_texture = 0;
  Vec2 m_whiteUv{0.0f};
  std::unordered_map<std::string, Run> m_runs;
  int m_shelfX = 0, m_shelfY = 0, m_shelfHeight = 0;
  bool m_full = false;
};

}  // namespace engine
