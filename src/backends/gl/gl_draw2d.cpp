/*
 * Turns image and text calls into textured triangles in one vertex list, then replays that list
 * into the bound framebuffer when the frame ends. After a successful init(), each frame starts
 * with begin(), which sets the pixel ratio used for snapping and clipping and empties the lists;
 * quads that arrive outside begin() and end() are dropped. Pictures, nine-slice patches and lines
 * of text all pass through quad(), which asks batchFor() for a run of vertices with the same
 * texture, sampling and clip. Vertices stay in logical units until the vertex shader maps them to
 * the screen.
 */
#include "backends/gl/gl_draw2d.hpp"

#include <algorithm>
#include <cmath>

#include "backends/gl/text_layout.hpp"

namespace engine {

namespace {

// The y axis is flipped here: logical (0, 0) is the top left corner and lands on (-1, 1) in clip
// space. The attribute locations must match those set up in init().
const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

constexpr int64_t kCollectCopiesEvery = 300;  // frames between sweeps of copies no longer drawn

uint8_t channel(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// Red sits in the lowest byte, and quad() takes the channels apart with the same shifts, so byte
// order in memory does not matter. A channel of 0.5 becomes 128.
uint32_t pack(Color c) {
  return static_cast<uint32_t>(channel(c.r)) | static_cast<uint32_t>(channel(c.g)) << 8 |
         static_cast<uint32_t>(channel(c.b)) << 16 | static_cast<uint32_t>(channel(c.a)) << 24;
}

// Rectangles that do not meet give a zero size, never a negative one: spans 0..10 and 20..30 give
// x0 = 20, x1 = 10 and width 0, which quad() treats as nothing to draw.
Rect intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

// The fonts, atlas and texture cache are borrowed and must outlive this object.
GlDraw2D::GlDraw2D(FontSet& fonts, TextAtlas& atlas, GlTextureCache& textures)
    : m_fonts(fonts), m_atlas(atlas), m_textures(textures) {}

// The names are still zero if init() never ran or stopped at the shaders.
GlDraw2D::~GlDraw2D() {
  if (m_sampler) glDeleteSamplers(1, &m_sampler);
  if (m_buffer) glDeleteBuffers(1, &m_buffer);
  if (m_vao) glDeleteVertexArrays(1, &m_vao);
}

bool GlDraw2D::init(std::string& error) {
  // Built before the other GL objects, so a shader failure leaves none of them behind.
  if (!m_program.build("2D", kVertex, kFragment, error)) return false;
  m_uScreen = m_program.uniform("uScreen");
  // glUniform1i writes to the program in use, so this must come first. Unit 0 is also where end()
  // binds textures and samplers.
  m_program.use();
  glUniform1i(m_program.uniform("uTexture"), 0);
  // Pictures on the screen are drawn about their own size: their first level, filtered, is enough, and a
  // software rasteriser fills the screen's overlays a good deal faster without the second mipmap lookup.
  glGenSamplers(1, &m_sampler);
  glSamplerParameteri(m_sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(m_sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(m_sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(m_sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenVertexArrays(1, &m_vao);
  glBindVertexArray(m_vao);
  glGenBuffers(1, &m_buffer);
  glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
  glEnableVertexAttribArray(0);
  // The vertex array remembers the buffer bound at this moment, so the buffer must be bound before
  // the pointers are set.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
  glBindVertexArray(0);
  return true;
}

void GlDraw2D::begin(Vec2 logical, Vec2 pixels) {
  // At least 1 in each direction, which keeps the ratio below and the shader's division by uScreen
  // finite.
  m_logical = glm::max(logical, Vec2(1.0f));
  m_pixels = glm::max(pixels, Vec2(1.0f));
  // Taken from the heights alone and used for both axes: 1080 pixels showing 720 units give 1.5.
  m_pixelRatio = m_pixels.y / m_logical.y;
  m_vertices.clear();
  m_batches.clear();
  m_clips.clear();
  m_active = true;
  m_copies.beginFrame();
  if (++m_frames % kCollectCopiesEvery == 0) m_copies.collect();
}

// Only the last batch may be extended. Joining an earlier one would save a draw call but move the
// quad beneath whatever was drawn in between. A new batch starts at the current end of the vertex
// list, so call this before adding its vertices; the reference holds until the next batch is
// added.
GlDraw2D::Batch& GlDraw2D::batchFor(GLuint texture, bool ownSampling) {
  const bool clipped = !m_clips.empty();
  const Rect clip = clipped ? m_clips.back() : Rect{};
  if (!m_batches.empty()) {
    Batch& last = m_batches.back();
    const bool sameClip = last.clipped == clipped &&
                          (!clipped || (last.clip.x == clip.x && last.clip.y == clip.y &&
                                        last.clip.width == clip.width && last.clip.height == clip.height));
    if (last.texture == texture && last.ownSampling == ownSampling && sameClip) return last;
  }
  m_batches.push_back({texture, ownSampling, clip, clipped, m_vertices.size(), 0});
  return m_batches.back();
}

void GlDraw2D::quad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, uint32_t rgba, GLuint texture, const ImageDraw* rotated,
                    bool ownSampling) {
  if (!m_active) return;
  // Scissor edges are rounded outwards in end(), so an empty clip at x = 10.5 could still let a
  // column of pixels through; its quads are dropped here instead.
  if (!m_clips.empty() && (m_clips.back().width <= 0 || m_clips.back().height <= 0)) return;
  Vec2 corners[4] = {{p0.x, p0.y}, {p1.x, p0.y}, {p1.x, p1.y}, {p0.x, p1.y}};
  if (rotated && rotated->rotationDegrees != 0.0f) {
    // Clockwise on screen, whose y axis points down.
    const float a = glm::radians(rotated->rotationDegrees);
    const float c = std::cos(a), s = std::sin(a);
    // The centre is that of the whole image, not of this quad, so the nine slices of a rotated
    // picture turn as one piece.
    const Vec2 centre{rotated->rect.x + rotated->rect.width * 0.5f, rotated->rect.y + rotated->rect.height * 0.5f};
    for (Vec2& p : corners) {
      const Vec2 d = p - centre;
      p = centre + Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
    }
  }
  const Vec2 uvs[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
  const auto r = static_cast<uint8_t>(rgba), g = static_cast<uint8_t>(rgba >> 8), b = static_cast<uint8_t>(rgba >> 16),
             al = static_cast<uint8_t>(rgba >> 24);
  Batch& batch = batchFor(texture, ownSampling);
  // Two triangles sharing the diagonal from corner 0 to corner 2.
  for (int i : {0, 1, 2, 0, 2, 3}) {
    m_vertices.push_back({corners[i].x, corners[i].y, uvs[i].x, uvs[i].y, r, g, b, al});
  }
  batch.count += 6;
}

void GlDraw2D::image(const ImageDraw& draw) {
  // Negative sizes pass this test: without a border they swap the quad's corners and mirror the
  // picture, which shows because end() turns face culling off.
  if (draw.rect.width == 0 || draw.rect.height == 0 || draw.tint.a <= 0.0f) return;
  const uint32_t rgba = pack(draw.tint);
  const Rect& r = draw.rect;
  const GLuint texture = draw.sprite && draw.sprite->image ? m_textures.get(draw.sprite->image) : 0;
  if (!texture) {
    // With no sprite texture, the atlas's white texel leaves just the tint. Flat rectangles can
    // then share a batch with text.
    const Vec2 white = m_atlas.whiteUv();
    quad({r.x, r.y}, {r.x + r.width, r.y + r.height}, white, white, rgba, m_atlas.texture(), &draw);
    return;
  }
  const Image& image = *draw.sprite->image;
  const Vec4 border = draw.sprite->border;  // left, bottom, right, top, in image pixels
  if (border == Vec4(0.0f)) {
    const GLuint copy = scaledCopy(draw);
    quad({r.x, r.y}, {r.x + r.width, r.y + r.height}, {0, 0}, {1, 1}, rgba, copy ? copy : texture, &draw, copy != 0);
    return;
  }
  // Nine slices: corners keep their size (shrunk together when the rectangle is smaller than they are).
  const float w = std::abs(r.width), h = std::abs(r.height);
  // With borders of 10 and 10 and a width of 15, the factor is 0.75: each corner is 7.5 wide and
  // the middle column has no width, so the loop skips it. The lower bound avoids dividing by zero
  // when one axis has no border.
  const float sx = std::min(1.0f, w / std::max(border.x + border.z, 1e-3f));
  const float sy = std::min(1.0f, h / std::max(border.y + border.w, 1e-3f));
  const float xs[4] = {r.x, r.x + border.x * sx, r.x + w - border.z * sx, r.x + w};
  const float ys[4] = {r.y, r.y + border.w * sy, r.y + h - border.y * sy, r.y + h};
  const float iw = static_cast<float>(image.width), ih = static_cast<float>(image.height);
  // Texture coordinates use the full border even when the corners are shrunk, so a corner is
  // squeezed rather than cut off.
  const float us[4] = {0.0f, border.x / iw, 1.0f - border.z / iw, 1.0f};
  const float vs[4] = {0.0f, border.w / ih, 1.0f - border.y / ih, 1.0f};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      quad({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]}, {us[col + 1], vs[row + 1]}, rgba,
           texture, &draw);
    }
  }
}

// Returns 0 when the picture does not qualify, and image() then draws the original texture with
// filtering. At a ratio of 1.5, x = 10 and width 20 give edges 15 and 45 and a copy 30 pixels
// wide; width 21 ends at 46.5 and is refused.
GLuint GlDraw2D::scaledCopy(const ImageDraw& draw) {
  // Only an upright picture on whole pixels is drawn one texel to one pixel.
  if (draw.rotationDegrees != 0.0f || draw.rect.width <= 0 || draw.rect.height <= 0) return 0;
  const float edges[4] = {draw.rect.x * m_pixelRatio, draw.rect.y * m_pixelRatio,
                          (draw.rect.x + draw.rect.width) * m_pixelRatio, (draw.rect.y + draw.rect.height) * m_pixelRatio};
  for (float edge : edges) {
    if (std::abs(edge - std::round(edge)) > 1e-3f) return 0;
  }
  return m_copies.get(draw.sprite->image, static_cast<int>(std::lround(edges[2] - edges[0])),
                      static_cast<int>(std::lround(edges[3] - edges[1])));
}

void GlDraw2D::text(const TextDraw& draw) {
  if (draw.text.empty() || draw.size <= 0.0f || draw.color.a <= 0.0f) return;
  const TextLayout layout =
      layoutText(m_fonts, draw.text, draw.size, draw.bold, draw.rect, draw.align, draw.rect.width);
  // Lines are baked at the point size that matches the target's pixels and drawn one texel to one pixel;
  // their width as baked decides the alignment, so centred text is centred to the pixel.
  const int points = m_fonts.pointSizeFor(draw.size * m_pixelRatio);
  const float ascent = m_fonts.ascentAt(draw.bold, points);
  const uint32_t rgba = pack(draw.color);
  const float toLogical = 1.0f / m_pixelRatio;
  // Relies on the alignments being numbered in rows of three: left, centre, right.
  const int column = static_cast<int>(draw.align) % 3;
  for (const LaidLine& line : layout.lineList) {
    if (line.text.empty()) continue;
    const TextAtlas::Run* run = m_atlas.run(encodeUtf8(line.text), draw.bold, points);
    if (!run || run->width == 0) continue;
    const float width = static_cast<float>(run->advance) * toLogical;
    float x = draw.rect.x;
    if (column == 1) x = draw.rect.x + (draw.rect.width - width) * 0.5f;
    if (column == 2) x = draw.rect.x + draw.rect.width - width;
    // Pen and line top are rounded in target pixels and then scaled back to logical units, so the
    // shader lands them on whole pixels again. At a ratio of 2, x = 10.3 becomes pixel 21, or 10.5
    // logical.
    const float penX = std::round(x * m_pixelRatio);
    const float top = std::round(line.baseline * m_pixelRatio - ascent);
    const Vec2 p0 = Vec2(penX + static_cast<float>(run->offsetX), top + static_cast<float>(run->offsetY)) * toLogical;
    const Vec2 p1 = p0 + Vec2(static_cast<float>(run->width), static_cast<float>(run->height)) * toLogical;
    quad(p0, p1, run->uvMin, run->uvMax, rgba, m_atlas.texture(), nullptr);
  }
}

// Measures the layout, not the baked runs, whose own widths text() aligns by.
Vec2 GlDraw2D::measureText(std::string_view text, float size, bool bold) {
  return layoutText(m_fonts, text, size, bold, Rect{}, TextAlign::UpperLeft, 0.0f).size;
}

// Each entry is already cut to its parent, so a nested clip cannot widen the area and popping
// restores the outer one. A negative size is turned round first: x = 50 with width -20 becomes x =
// 30 with width 20.
void GlDraw2D::pushClip(const Rect& rect) {
  Rect r = rect;
  if (r.width < 0) {
    r.x += r.width;
    r.width = -r.width;
  }
  if (r.height < 0) {
    r.y += r.height;
    r.height = -r.height;
  }
  m_clips.push_back(m_clips.empty() ? r : intersect(m_clips.back(), r));
}

void GlDraw2D::popClip() {
  // An unmatched pop is a caller's slip; ignoring it keeps the rest of the frame drawn.
  if (!m_clips.empty()) m_clips.pop_back();
}

void GlDraw2D::end() {
  m_active = false;
  if (m_vertices.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that blending does not thin out the target: half-transparent over
  // opaque stays at 1.0, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  m_program.use();
  glUniform2f(m_uScreen, m_logical.x, m_logical.y);
  glBindVertexArray(m_vao);
  glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
  const size_t bytes = m_vertices.size() * sizeof(Vertex);
  if (bytes > m_bufferBytes) {
    // Grows at least twofold, so slowly rising frames do not resize it each time: 1100 bytes
    // against a buffer of 1000 make it 2000.
    m_bufferBytes = std::max(bytes, m_bufferBytes * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_bufferBytes), nullptr, GL_STREAM_DRAW);
  } else {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_bufferBytes), nullptr, GL_STREAM_DRAW);  // orphan
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), m_vertices.data());
  glActiveTexture(GL_TEXTURE0);
  for (const Batch& batch : m_batches) {
    if (batch.count == 0) continue;
    if (batch.clipped) {
      glEnable(GL_SCISSOR_TEST);
      // Rounded outwards so that partly covered edge pixels are kept.
      const auto x0 = static_cast<GLint>(std::floor(batch.clip.x * m_pixelRatio));
      const auto x1 = static_cast<GLint>(std::ceil((batch.clip.x + batch.clip.width) * m_pixelRatio));
      const auto y0 = static_cast<GLint>(std::floor(batch.clip.y * m_pixelRatio));
      const auto y1 = static_cast<GLint>(std::ceil((batch.clip.y + batch.clip.height) * m_pixelRatio));
      // glScissor counts y from the bottom. On a target 1080 pixels high, a clip from pixel row
      // 150 to 300 starts at 780 with height 150.
      glScissor(x0, static_cast<GLint>(m_pixels.y) - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    // Glyphs keep the atlas's own sampling: one texel to one pixel.
    glBindSampler(0, batch.ownSampling || batch.texture == m_atlas.texture() ? 0 : m_sampler);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
  }
  // A scissor left on would also limit later clears, and a sampler left on unit 0 would override
  // the settings of textures bound there afterwards.
  glDisable(GL_SCISSOR_TEST);
  glBindSampler(0, 0);
  glBindVertexArray(0);
}

}  // namespace engine
