// Forward renderer on OpenGL 3.3 core. Built for a software rasteriser, where each draw call costs far more
// than the vertices in it: every visible object is transformed on the CPU into one buffer per frame and drawn
// in a handful of calls (one per texture) in the order of the engine's draw list; one buffer for all
// particles and glows; no post-processing and no multisampling.

#include "backends/gl/gl_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "backends/gl/gl_shaders.hpp"
#include "engine/engine.hpp"
#include "engine/material.hpp"

namespace engine {

namespace {

constexpr int64_t kCollectEvery = 300;  // frames between sweeps of GPU copies of freed assets

Vec3 rgb(Color c) { return {c.r, c.g, c.b}; }

}  // namespace

// One vertex of the lit buffer, 24 bytes: five floats and a four-byte colour. The attribute
// pointers in init() take their stride and offsets from this struct, so a change of field types or
// counts has to be matched there. Only the last vertex of a face gets a computed colour.
struct GlRenderer::LitVertex {
  float x, y, z, u, v;
  uint8_t color[4];
};

namespace {

// Turns 0..1 into a byte, rounding to nearest: 0.5 gives 127.5 + 0.5 = 128. The clamp comes first
// because lit colours can exceed 1, and converting a float beyond the byte's range is undefined.
uint8_t unit(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

// The constructor is private, hence the plain new instead of make_unique. Fonts are opened before
// init(), which hands them to the atlas and the 2D drawer. When either step fails, the half-built
// renderer is destroyed here, which is why the destructor checks each GL name for zero.
std::unique_ptr<GlRenderer> GlRenderer::create(SizeSource size, FrameTarget target, std::string& error) {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer());
  renderer->m_size = std::move(size);
  renderer->m_target = target;
  renderer->m_fonts = FontSet::open(error);
  if (!renderer->m_fonts) return nullptr;
  if (!renderer->init(error)) return nullptr;
  return renderer;
}

bool GlRenderer::LitProgram::build(const char* name, const char* fragment, std::string& error) {
  if (!program.build(name, shaders::kLitVertex, fragment, error)) return false;
  viewProjection = program.uniform("uViewProjection");
  depth = program.uniform("uDepth");
  fog = program.uniform("uFog");
  cutoff = program.uniform("uCutoff");
  fogColor = program.uniform("uFogColor");
  // glUniform1i writes to the program in use, so the program is bound first. The sampler keeps
  // unit 0 from then on, the unit drawItems() binds its textures to.
  program.use();
  glUniform1i(program.uniform("uTexture"), 0);
  return true;
}

bool GlRenderer::init(std::string& error) {
  if (!m_lit.build("lit", shaders::kLitFragment, error)) return false;
  if (!m_litTextured.build("textured lit", shaders::kLitTexturedFragment, error)) return false;
  if (!m_billboard.build("billboard", shaders::kBillboardVertex, shaders::kBillboardFragment, error)) return false;
  m_billboardUniforms = {m_billboard.uniform("uProjection"), m_billboard.uniform("uFog"),
                         m_billboard.uniform("uFogColor")};

  glGenVertexArrays(1, &m_litVao);
  // The vertex array records the attribute pointers, the vertex buffer bound when each was set,
  // and the index buffer binding. Both buffers must therefore be bound after it and before the
  // pointers are set.
  glBindVertexArray(m_litVao);
  glGenBuffers(1, &m_litVertices);
  glGenBuffers(1, &m_litIndices);
  glBindBuffer(GL_ARRAY_BUFFER, m_litVertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_litIndices);
  const GLsizei litStride = sizeof(LitVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, litStride, reinterpret_cast<void*>(offsetof(LitVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, litStride, reinterpret_cast<void*>(offsetof(LitVertex, u)));
  glEnableVertexAttribArray(2);
  // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, litStride, reinterpret_cast<void*>(offsetof(LitVertex, color)));
  glBindVertexArray(0);

  glGenVertexArrays(1, &m_billboardVao);
  glBindVertexArray(m_billboardVao);
  glGenBuffers(1, &m_billboardBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, m_billboardBuffer);
  // Ten floats a vertex: the centre moved to its corner (3), the corner's x and y with the shape
  // flag (3), the colour (4). drawBillboards() must append them in this very order.
  const GLsizei stride = 10 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  glBindVertexArray(0);

  m_atlas = std::make_unique<TextAtlas>(*m_fonts);
  m_draw2d = std::make_unique<GlDraw2D>(*m_fonts, *m_atlas, m_textures);
  return m_draw2d->init(error);
}

// This body runs before the members are destroyed, and m_textures deletes its textures in its own
// destructor, so the context has to stay current until both are done.
GlRenderer::~GlRenderer() {
  if (m_litVertices) glDeleteBuffers(1, &m_litVertices);
  if (m_litIndices) glDeleteBuffers(1, &m_litIndices);
  if (m_litVao) glDeleteVertexArrays(1, &m_litVao);
  if (m_billboardBuffer) glDeleteBuffers(1, &m_billboardBuffer);
  if (m_billboardVao) glDeleteVertexArrays(1, &m_billboardVao);
  if (m_framebuffer) glDeleteFramebuffers(1, &m_framebuffer);
  if (m_colorBuffer) glDeleteRenderbuffers(1, &m_colorBuffer);
  if (m_depthBuffer) glDeleteRenderbuffers(1, &m_depthBuffer);
}

// Creates the offscreen target on first use and afterwards gives the same renderbuffers new
// storage only when the size changes. Both sizes must be at least 1, which render() sees to.
void GlRenderer::ensureTarget(int width, int height) {
  if (m_framebuffer && width == m_targetWidth && height == m_targetHeight) return;
  if (!m_framebuffer) {
    glGenFramebuffers(1, &m_framebuffer);
    glGenRenderbuffers(1, &m_colorBuffer);
    glGenRenderbuffers(1, &m_depthBuffer);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, m_colorBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colorBuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer);
  m_targetWidth = width;
  m_targetHeight = height;
}

// Draws one frame and leaves it waiting: lastFrame() can read it until frameShown() clears the
// flag.
void GlRenderer::render(Engine& engine) {
  const FrameSize size = m_size();
  // A minimised window may report zero pixels; at least one keeps the target and the readback
  // buffer valid. lastFrame() reads with these stored sizes, not with the window's current one.
  m_drawnWidth = std::max(size.pixelWidth, 1);
  m_drawnHeight = std::max(size.pixelHeight, 1);
  if (m_target == FrameTarget::Offscreen) {
    ensureTarget(m_drawnWidth, m_drawnHeight);
    draw(engine, m_framebuffer, size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Source and destination rectangles are equal, so this copies pixel for pixel. Only colour is
    // copied; the depth stays in the target.
    glBlitFramebuffer(0, 0, m_drawnWidth, m_drawnHeight, 0, 0, m_drawnWidth, m_drawnHeight, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  } else {
    draw(engine, 0, size);
  }
  m_frameWaiting = true;
  ++m_framesDrawn;
  // At 60 frames a second this sweep comes round every five seconds. Textures and layouts are
  // keyed by address and hold their asset weakly, so without it entries of freed assets would pile
  // up.
  if (m_framesDrawn % kCollectEvery == 0) {
    m_textures.collect();
    for (auto it = m_layouts.begin(); it != m_layouts.end();) {
      it = it->second.mesh.expired() ? m_layouts.erase(it) : std::next(it);
    }
  }
}

void GlRenderer::draw(Engine& engine, GLuint framebuffer, const FrameSize& size) {
  const int width = std::max(size.pixelWidth, 1), height = std::max(size.pixelHeight, 1);
  // The aspect ratio comes from the logical size (960 by 540 gives about 1.78), while the height
  // handed on is in real pixels.
  const DrawView shape{
      static_cast<float>(std::max(size.logicalWidth, 1)) / static_cast<float>(std::max(size.logicalHeight, 1)),
      static_cast<float>(height)};
  buildDrawList(engine, settings(), shape, m_drawList);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
  // glClear obeys the scissor box and the write masks, so whatever earlier drawing left set is
  // undone before clearing.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  const Color background = m_drawList.background;
  glClearColor(background.r, background.g, background.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Without a camera the frame is just the background colour with the overlays on top.
  if (m_drawList.hasCamera) drawScene(m_drawList);
  drawOverlays(engine, size);
}

void GlRenderer::drawScene(const DrawList& list) {
  // Fog, shared by every lit draw and the billboards.
  const RenderSettings& settings = list.settings;
  // The floor on the range avoids dividing by zero when start and end coincide. Fog from 50 to 150
  // is passed as (50, 0.01, 1); the last component is 0 when fog is off.
  const float fogRange = std::max(settings.fogEndDistance - settings.fogStartDistance, 1e-3f);
  const Vec3 fog{settings.fogStartDistance, 1.0f / fogRange, settings.fog ? 1.0f : 0.0f};
  const Mat4 viewProjection = list.projection * list.view;
  const Mat4& view = list.view;
  // glm indexes columns first, so element 2 of each column makes up a row. Its dot product with a
  // world position (w = 1) is the view-space z, without the full matrix.
  const Vec4 depthRow{view[0][2], view[1][2], view[2][2], view[3][2]};  // the z row of the view matrix
  // Uniforms belong to a program, and drawItems() switches between these two, so both need this
  // frame's values.
  for (LitProgram* lit : {&m_lit, &m_litTextured}) {
    lit->program.use();
    glUniformMatrix4fv(lit->viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform4fv(lit->depth, 1, &depthRow[0]);
    glUniform3fv(lit->fog, 1, &fog[0]);
    glUniform3fv(lit->fogColor, 1, &rgb(settings.fogColor)[0]);
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // the meshes wind clockwise as seen from outside
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  m_litTextured.program.use();
  glUniform1f(m_litTextured.cutoff, 0.5f);
  drawItems(list.opaque, list.lighting);

  // Everything from here on blends over the opaque scene without writing depth.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  if (!list.transparent.empty()) {
    // Colour blends as usual, but alpha uses GL_ONE so that an opaque target stays opaque: alpha
    // 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_litTextured.program.use();
    // The program still holds the opaque pass's 0.5, so the cutoff has to be set again before this
    // pass.
    glUniform1f(m_litTextured.cutoff, 0.0f);
    drawItems(list.transparent, list.lighting);
  }

  if (!list.glows.empty() || !list.particles.empty()) {
    m_billboard.use();
    // No view matrix is passed: the billboards' centres have to be in view space already, where
    // moving a corner along x and y keeps the quad facing the camera.
    glUniformMatrix4fv(m_billboardUniforms.projection, 1, GL_FALSE, &list.projection[0][0]);
    glUniform3fv(m_billboardUniforms.fog, 1, &fog[0]);
    glUniform3fv(m_billboardUniforms.fogColor, 1, &rgb(settings.fogColor)[0]);
    drawBillboards(list.glows, list.particles);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

// Builds a mesh's layout once and caches it. Greedy: each triangle claims its last vertex, is
// rotated if that one is taken, and gets a copied vertex if all three are. The returned reference
// survives later insertions into the map, but not the sweep in render() once the mesh is gone.
const GlRenderer::FlatLayout& GlRenderer::flatLayout(const MeshRef& mesh) {
  auto it = m_layouts.find(mesh.get());
  // A new mesh can be allocated at a freed one's address, so the key alone proves nothing; the
  // weak pointer must still lead to this mesh. A stale entry is overwritten at the end.
  if (it != m_layouts.end() && it->second.mesh.lock() == mesh) return it->second;
  FlatLayout layout;
  layout.mesh = mesh;
  layout.source.resize(mesh->positions.size());
  for (uint32_t i = 0; i < layout.source.size(); ++i) layout.source[i] = i;
  std::vector<bool> claimed(mesh->positions.size(), false);
  // Written as t + 2 < size so that an empty index list or an incomplete last triangle is skipped
  // without reading past the end.
  for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
    uint32_t v[3] = {mesh->indices[t], mesh->indices[t + 1], mesh->indices[t + 2]};
    // Rotating keeps the winding; only when every corner is taken is a vertex copied.
    if (claimed[v[2]]) {
      if (!claimed[v[0]]) {
        // With 2 claimed and 4 free, {4, 5, 2} becomes {5, 2, 4}: same winding, and 4 carries the
        // colour.
        std::rotate(v, v + 1, v + 3);
      } else if (!claimed[v[1]]) {
        std::rotate(v, v + 2, v + 3);
      } else {
        // The copy refers to the same mesh vertex and takes the next free index: 8 in a layout of
        // eight. claimed grows along with source so that the new index is valid in both.
        layout.source.push_back(layout.source[v[2]]);
        claimed.push_back(false);
        v[2] = static_cast<uint32_t>(layout.source.size() - 1);
      }
    }
    claimed[v[2]] = true;
    layout.indices.insert(layout.indices.end(), {v[0], v[1], v[2]});
  }
  return m_layouts[mesh.get()] = std::move(layout);
}

// Transforms one item into the shared buffers and lights each face on the CPU. All of its vertices
// are appended, but indices only for faces turned towards the eye.
void GlRenderer::appendItem(const DrawItem& item, const DrawLighting& lighting) {
  const Mesh& mesh = *item.mesh;
  const FlatLayout& layout = flatLayout(item.mesh);
  const Color base = item.material->color();
  const Color emission = item.material->emission();
  // Layout indices count from zero within their mesh; this offset moves them to where the item's
  // vertices begin in the shared buffer.
  const auto first = static_cast<uint32_t>(m_litBuffer.size());
  m_litBuffer.reserve(m_litBuffer.size() + layout.source.size());
  m_litIndexBuffer.reserve(m_litIndexBuffer.size() + layout.indices.size());
  // Dropping the bottom row makes each product a plain three-component position. That holds for
  // affine transforms, whose bottom row is 0, 0, 0, 1.
  const glm::mat4x3 model(item.model);
  const uint8_t alpha = unit(base.a);
  for (uint32_t source : layout.source) {
    const Vec3 p = model * Vec4(mesh.positions[source], 1.0f);
    const Vec2 uv = source < mesh.uvs.size() ? mesh.uvs[source] : Vec2(0.0f);
    // The colour starts black and is filled in below for the last vertex of each face drawn; alpha
    // is the same for the whole item.
    m_litBuffer.push_back({p.x, p.y, p.z, uv.x, uv.y, {0, 0, 0, alpha}});
  }
  // A mirroring transform turns the winding inside out; flipping each triangle keeps its last vertex last.
  const bool mirrored = glm::determinant(glm::mat3(item.model)) < 0.0f;
  for (size_t t = 0; t + 2 < layout.indices.size(); t += 3) {
    const uint32_t a = first + layout.indices[t], b = first + layout.indices[t + 1], c = first + layout.indices[t + 2];
    const Vec3 pa{m_litBuffer[a].x, m_litBuffer[a].y, m_litBuffer[a].z};
    const Vec3 pb{m_litBuffer[b].x, m_litBuffer[b].y, m_litBuffer[b].z};
    const Vec3 pc{m_litBuffer[c].x, m_litBuffer[c].y, m_litBuffer[c].z};
    // Taken from the transformed corners, so uneven scaling needs no separate normal matrix. A
    // mirroring transform reverses the cross product, which the negation undoes.
    Vec3 n = glm::cross(pb - pa, pc - pa);
    if (mirrored) n = -n;
    // Faces turned away from the camera are never seen (planes and quads show one side, as usual).
    if (glm::dot(n, pa - lighting.eye) >= 0.0f) continue;
    const float length = glm::length(n);
    // A face of no area has n = 0 and was skipped by the test above. The fallback is for normals
    // so tiny that their squares underflow to a length of zero.
    n = length > 0.0f ? n / length : kUp;
    const float diffuse = std::max(glm::dot(n, lighting.towardsLight), 0.0f);
    // The factor is 1.0 for a face looking up, 0.8 for a vertical one and 0.6 for one looking
    // down.
    const float sky = 0.8f + 0.2f * n.y;  // a little more ambient from above than from below
    // For a vertical face with base 0.5, ambient 0.4, white light and diffuse 0.5: 0.5 * (0.4 *
    // 0.8 + 0.5) = 0.41, stored as 105. Emission is added afterwards, so it shows in full darkness
    // too.
    const Vec3 lit = rgb(base) * (lighting.ambient * sky + lighting.lightColor * diffuse) + rgb(emission);
    uint8_t* color = m_litBuffer[c].color;
    color[0] = unit(lit.r);
    color[1] = unit(lit.g);
    color[2] = unit(lit.b);
    if (mirrored) {
      // Swapping the first two corners reverses the winding for back-face culling and leaves the
      // coloured vertex c last.
      m_litIndexBuffer.insert(m_litIndexBuffer.end(), {b, a, c});
    } else {
      m_litIndexBuffer.insert(m_litIndexBuffer.end(), {a, b, c});
    }
  }
}

// Gathers all items into one vertex and one index buffer, uploads them once and draws a call per
// batch. The caller sets the blending, depth and frame uniforms beforehand.
void GlRenderer::drawItems(const std::vector<DrawItem>& items, const DrawLighting& lighting) {
  if (items.empty()) return;
  m_litBuffer.clear();
  m_litIndexBuffer.clear();
  std::vector<LitBatch>& batches = m_litBatches;
  batches.clear();
  for (const DrawItem& item : items) {
    const SpriteRef& picture = item.material->texture();
    // Texture 0 selects the untextured program; that also covers pictures the cache rejects as
    // empty or too short.
    const GLuint texture = item.picture ? m_textures.get(picture->image) : 0;
    // Only neighbours with the same texture are merged, since transparent items rely on the list's
    // order: textures A, A, B, A make three batches.
    if (batches.empty() || batches.back().texture != texture) {
      batches.push_back({texture, m_litIndexBuffer.size(), 0});
    }
    const size_t before = m_litIndexBuffer.size();
    appendItem(item, lighting);
    // Counted from the buffer's growth because appendItem() leaves out faces turned away; an item
    // may add nothing at all.
    batches.back().count += m_litIndexBuffer.size() - before;
  }
  glBindVertexArray(m_litVao);
  glBindBuffer(GL_ARRAY_BUFFER, m_litVertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_litBuffer.size() * sizeof(LitVertex)), m_litBuffer.data(),
               GL_STREAM_DRAW);
  // The index buffer binding is part of the vertex array, so m_litVao has to be bound by now.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_litIndices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_litIndexBuffer.size() * sizeof(uint32_t)),
               m_litIndexBuffer.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  const GlProgram* bound = nullptr;
  for (const LitBatch& batch : batches) {
    const GlProgram& program = batch.texture ? m_litTextured.program : m_lit.program;
    if (&program != bound) {
      program.use();
      bound = &program;
    }
    if (batch.texture) glBindTexture(GL_TEXTURE_2D, batch.texture);
    // The last argument is a byte offset into the bound index buffer: a batch starting at index
    // 300 begins at byte 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.first * sizeof(uint32_t)));
  }
  glBindVertexArray(0);
}

// Expands each billboard into two triangles, glows before particles, in one buffer drawn with at
// most two calls. The caller has bound the program and only calls this when at least one list has
// entries.
void GlRenderer::drawBillboards(const std::vector<DrawBillboard>& glows, const std::vector<DrawBillboard>& particles) {
  std::vector<float>& vertices = m_billboardVertices;
  vertices.clear();
  vertices.reserve((glows.size() + particles.size()) * 6 * 10);
  static constexpr float kCorners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
  auto append = [&](const std::vector<DrawBillboard>& billboards, float shape) {  // 0 particle, 1 glow
    for (const DrawBillboard& b : billboards) {
      for (const auto& corner : kCorners) {
        vertices.insert(vertices.end(),
                        {b.centre.x + corner[0] * b.halfSize, b.centre.y + corner[1] * b.halfSize, b.centre.z,
                         corner[0], corner[1], shape, b.color.r, b.color.g, b.color.b, b.color.a});
      }
    }
  };
  append(glows, 1.0f);
  append(particles, 0.0f);
  glBindVertexArray(m_billboardVao);
  glBindBuffer(GL_ARRAY_BUFFER, m_billboardBuffer);
  const size_t bytes = vertices.size() * sizeof(float);
  // Grows at least twofold, so slowly rising counts don't change the size every frame: from 10,000
  // bytes, a need of 12,000 gives 20,000 and a need of 30,000 gives 30,000.
  if (bytes > m_billboardBytes) m_billboardBytes = std::max(bytes, m_billboardBytes * 2);
  // Passing null asks for fresh storage, so the driver need not wait for draws still reading the
  // old contents; the next call fills just the part in use.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_billboardBytes), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
  // The corners run counter-clockwise in x and y, while drawScene() declares clockwise faces as
  // front.
  glDisable(GL_CULL_FACE);
  if (!glows.empty()) {
    glBlendFunc(GL_ONE, GL_ONE);  // light adds up
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(glows.size() * 6));
  }
  if (!particles.empty()) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Particles follow the glows in the buffer: after 5 glows they start at vertex 30. The blend
    // function is set again because the glows may have changed it.
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(glows.size() * 6), static_cast<GLsizei>(particles.size() * 6));
  }
  glBindVertexArray(0);
}

void GlRenderer::drawOverlays(Engine& engine, const FrameSize& size) {
  m_atlas->beginFrame();
  m_draw2d->begin({static_cast<float>(size.logicalWidth), static_cast<float>(size.logicalHeight)},
                  {static_cast<float>(size.pixelWidth), static_cast<float>(size.pixelHeight)});
  for (OverlayDrawer* drawer : overlays()) {
    // Drawing happens outside the frame's guarded hooks: a failing drawer must not take the loop down.
    try {
      drawer->drawOverlay(*m_draw2d);
    } catch (const std::exception& error) {
      // One flag serves both handlers and is never reset, so a drawer failing every frame logs a
      // single message in the renderer's lifetime. The loop goes on with the next drawer, and
      // end() still runs.
      if (!m_overlayFailureLogged) engine.debugLog(std::string("An overlay failed to draw: ") + error.what());
      m_overlayFailureLogged = true;
    } catch (...) {
      if (!m_overlayFailureLogged) engine.debugLog("An overlay failed to draw");
      m_overlayFailureLogged = true;
    }
  }
  m_draw2d->end();

}

std::optional<Image> GlRenderer::lastFrame() {
  // Once swapped, the window's back buffer holds nothing defined; the host shows a frame only after whoever
  // wants its picture has read it (the main loop runs the script's commands between drawing and showing).
  if (m_framesDrawn == 0 || !m_frameWaiting) return std::nullopt;
  Image image;
  image.width = m_drawnWidth;
  image.height = m_drawnHeight;
  if (m_target == FrameTarget::Offscreen) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
  } else {
    // The window's own read buffer: its back buffer, or the only one of a single-buffered surface.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  }
  std::vector<uint8_t> bottomUp(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  image.rgba.resize(bottomUp.size());
  const size_t row = static_cast<size_t>(image.width) * 4;
  // OpenGL returns the bottom row first, while the image is stored top first: with a height of 3,
  // output row 0 is copied from row 2.
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(bottomUp.data() + static_cast<size_t>(image.height - 1 - y) * row, row,
                image.rgba.data() + static_cast<size_t>(y) * row);
  }
  // The picture is the screen: opaque, whatever alpha the blending left in the target.
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

}  // namespace engine
