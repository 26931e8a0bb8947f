#pragma once
// Draw2D on OpenGL 3.3: images (flat, sprite, nine-sliced, tinted, rotated), text through the glyph atlas,
// and clipping by scissor rectangles. Draws are collected between begin() and end() into batches that
// share a texture and a clip, then drawn in order with one buffer upload. Coordinates are logical pixels,
// scaled to the target's pixels; text is rasterised at the target's pixel size so it stays sharp on
// high-DPI screens. Needs a current GL context.

#include "backends/gl/gl_api.hpp"

#include <cstdint>
#include <vector>

#include "backends/gl/font_set.hpp"
#include "backends/gl/gl_program.hpp"
#include "backends/gl/gl_resources.hpp"
#include "backends/gl/gl_scaled_copies.hpp"
#include "backends/gl/text_atlas.hpp"
#include "engine/draw2d.hpp"

namespace engine {

class GlDraw2D final : public Draw2D {
 public:
  GlDraw2D(FontSet& fonts, TextAtlas& atlas, GlTextureCache& textures);
  ~GlDraw2D() override;
  bool init(std::string& error);

  // Starts collecting for a target of `pixels` showing `logical` units.
  void begin(Vec2 logical, Vec2 pixels);
  // Draws what was collected into the bound framebuffer.
  void end();

  void image(const ImageDraw& draw) override;
  void text(const TextDraw& draw) override;
  Vec2 measureText(std::string_view text, float size, bool bold = false) override;
  void pushClip(const Rect& rect) override;
  void popClip() override;

  const GlScaledCopies& scaledCopies() const { return m_copies; }

 private:
  struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
  };
  struct Batch {
    GLuint texture;
    bool ownSampling;  // the texture's own (nearest) sampling, not the filtered sprite sampler
    Rect clip;
    bool clipped;
    size_t first, count;
  };
  void quad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, uint32_t rgba, GLuint texture, const ImageDraw* rotated,
            bool ownSampling = false);
  Batch& batchFor(GLuint texture, bool ownSampling);
  GLuint scaledCopy(const ImageDraw& draw);

  FontSet& m_fonts;
  TextAtlas& m_atlas;
  GlTextureCache& m_textures;
  GlScaledCopies m_copies;
  int64_t m_frames = 0;
  GlProgram m_program;
  GLint m_uScreen = -1;
  GLuint m_vao = 0, m_buffer = 0;
  GLuint m_sampler = 0;  // sprites: bilinear on their first level
  size_t m_bufferBytes = 0;
  std::vector<Vertex> m_vertices;
  std::vector<Batch> m_batches;
  std::vector<Rect> m_clips;
  Vec2 m_logical{1.0f}, m_pixels{1.0f};
  float m_pixelRatio = 1.0f;
  bool m_active = false;
};

}  // namespace engine
