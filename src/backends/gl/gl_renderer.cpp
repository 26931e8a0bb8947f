// Forward renderer on OpenGL 3.3 core. Built for a software rasteriser: one pass, no post-processing, front
// to back for opaque objects (early depth rejection), culling by bounding sphere, one buffer upload for all
// particles and glows, and no multisampling.

#include "backends/gl/gl_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "backends/gl/gl_shaders.hpp"
#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "platform/light.hpp"
#include "platform/material.hpp"
#include "platform/mesh_renderer.hpp"
#include "platform/particle_system.hpp"

namespace engine {

namespace {

constexpr int64_t kCollectEvery = 300;   // frames between sweeps of GPU copies of freed assets
constexpr float kGlowSize = 2.1f;        // glow radius, in bounding radii
constexpr float kGlowStrength = 1.0f;
constexpr float kGlowThreshold = 0.02f;  // emission below this brightness has no glow

Vec3 rgb(Color c) { return {c.r, c.g, c.b}; }

float brightness(Color c) { return std::max({c.r, c.g, c.b}); }

float maxScale(const Mat4& m) {
  return std::sqrt(std::max({glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])),
                             glm::dot(Vec3(m[2]), Vec3(m[2]))}));
}

// Bounding sphere against the view frustum, in view space (x right, y up, z forward).
struct Frustum {
  float nearPlane, farPlane;
  Vec3 planes[4];
  Frustum(float fovDegrees, float aspect, float nearDistance, float farDistance)
      : nearPlane(nearDistance), farPlane(farDistance) {
    const float tanV = std::tan(glm::radians(std::clamp(fovDegrees, 1.0f, 179.0f)) * 0.5f);
    const float tanH = tanV * aspect;
    planes[0] = glm::normalize(Vec3(1, 0, -tanH));
    planes[1] = glm::normalize(Vec3(-1, 0, -tanH));
    planes[2] = glm::normalize(Vec3(0, 1, -tanV));
    planes[3] = glm::normalize(Vec3(0, -1, -tanV));
  }
  bool sees(Vec3 centre, float radius) const {
    if (centre.z + radius < nearPlane || centre.z - radius > farPlane) return false;
    for (const Vec3& n : planes) {
      if (glm::dot(n, centre) > radius) return false;
    }
    return true;
  }
};

}  // namespace

struct GlRenderer::Item {
  Mat4 model;
  const Mesh* meshKey;
  MeshRef mesh;
  const Material* material;
  float depth;
};

struct GlRenderer::Billboard {
  Vec3 centre;  // view space
  float halfSize;
  Color color;
  float shape;  // 0 particle, 1 glow
};

std::unique_ptr<GlRenderer> GlRenderer::create(SizeSource size, std::string& error) {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer());
  renderer->m_size = std::move(size);
  renderer->m_fonts = FontSet::open(error);
  if (!renderer->m_fonts) return nullptr;
  if (!renderer->init(error)) return nullptr;
  return renderer;
}

bool GlRenderer::init(std::string& error) {
  if (!m_lit.build("lit", shaders::kLitVertex, shaders::kLitFragment, error)) return false;
  if (!m_billboard.build("billboard", shaders::kBillboardVertex, shaders::kBillboardFragment, error)) return false;
  m_litUniforms = {m_lit.uniform("uModelView"),     m_lit.uniform("uProjection"), m_lit.uniform("uColor"),
                   m_lit.uniform("uEmission"),      m_lit.uniform("uAmbient"),    m_lit.uniform("uLightDirection"),
                   m_lit.uniform("uLightColor"),    m_lit.uniform("uUp"),         m_lit.uniform("uTextured"),
                   m_lit.uniform("uFog"),           m_lit.uniform("uFogColor")};
  m_lit.use();
  glUniform1i(m_lit.uniform("uTexture"), 0);
  m_billboardUniforms = {m_billboard.uniform("uProjection"), m_billboard.uniform("uFog"),
                         m_billboard.uniform("uFogColor")};

  glGenVertexArrays(1, &m_billboardVao);
  glBindVertexArray(m_billboardVao);
  glGenBuffers(1, &m_billboardBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, m_billboardBuffer);
  const GLsizei stride = 10 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  glBindVertexArray(0);

  m_atlas = std::make_unique<GlyphAtlas>(*m_fonts);
  m_draw2d = std::make_unique<GlDraw2D>(*m_fonts, *m_atlas, m_textures);
  return m_draw2d->init(error);
}

GlRenderer::~GlRenderer() {
  if (m_billboardBuffer) glDeleteBuffers(1, &m_billboardBuffer);
  if (m_billboardVao) glDeleteVertexArrays(1, &m_billboardVao);
  if (m_framebuffer) glDeleteFramebuffers(1, &m_framebuffer);
  if (m_colorBuffer) glDeleteRenderbuffers(1, &m_colorBuffer);
  if (m_depthBuffer) glDeleteRenderbuffers(1, &m_depthBuffer);
}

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

void GlRenderer::render(Engine& engine) {
  const FrameSize size = m_size();
  const int width = std::max(size.pixelWidth, 1), height = std::max(size.pixelHeight, 1);
  ensureTarget(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  const Camera* camera = Camera::main(engine);
  const Color background = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
  glClearColor(background.r, background.g, background.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (camera) {
    drawScene(engine, *camera,
              static_cast<float>(std::max(size.logicalWidth, 1)) / static_cast<float>(std::max(size.logicalHeight, 1)));
  }
  drawOverlays(engine, size);

  // To the window.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  if (++m_framesDrawn % kCollectEvery == 0) {
    m_meshes.collect();
    m_textures.collect();
  }
}

void GlRenderer::drawScene(Engine& engine, const Camera& camera, float aspect) {
  const RenderSettings& settings = this->settings();
  const Mat4 view = camera.viewMatrix();
  const Mat4 projection = camera.projectionMatrix(aspect);
  const glm::mat3 viewRotation(view);
  const Frustum frustum(camera.fieldOfView, aspect, camera.nearClipPlane, camera.farClipPlane);

  std::vector<Item> opaque, transparent;
  std::vector<Billboard> glows, particles;
  const Light* light = nullptr;
  std::vector<const ParticleSystem*> systems;
  for (const auto& object : engine.objects()) {
    if (!object->activeInHierarchy() || object->destroyed()) continue;
    for (const auto& owned : object->components()) {
      Component* component = owned.get();
      if (!component->isActiveAndEnabled()) continue;
      if (auto* renderer = dynamic_cast<MeshRenderer*>(component)) {
        const MeshRef& mesh = renderer->mesh();
        const Material* material = renderer->sharedMaterial().get();
        if (!mesh || !material || mesh->indices.empty()) continue;
        const Mat4 model = object->transform().localToWorld();
        const Vec3 centre = Vec3(view * model * Vec4(mesh->boundsCenter, 1.0f));
        const float radius = mesh->boundsRadius * maxScale(model);
        if (!frustum.sees(centre, radius)) continue;
        Item item{model, mesh.get(), mesh, material, centre.z};
        (material->transparent() ? transparent : opaque).push_back(std::move(item));
        const Color emission = material->emission();
        if (brightness(emission) > kGlowThreshold) {
          glows.push_back({centre, radius * kGlowSize, Color{emission.r, emission.g, emission.b, kGlowStrength}, 1.0f});
        }
      } else if (auto* system = dynamic_cast<ParticleSystem*>(component)) {
        if (system->particleCount() > 0) systems.push_back(system);
      } else if (auto* sun = dynamic_cast<Light*>(component)) {
        if (!light) light = sun;
      }
    }
  }

  // Lights and fog, shared by every lit draw.
  const Vec3 lightForward = light ? light->transform().forward() : glm::normalize(settings.defaultLightDirection);
  const Color lightColor = light ? light->color : Color{1.0f, 0.96f, 0.9f, 1.0f};
  const float lightIntensity = light ? light->intensity : 1.0f;
  const Vec3 towardsLight = glm::normalize(viewRotation * -lightForward);
  const Vec3 fog{settings.fogStartDistance, settings.fogEndDistance, settings.fog ? 1.0f : 0.0f};
  m_lit.use();
  glUniformMatrix4fv(m_litUniforms.projection, 1, GL_FALSE, &projection[0][0]);
  glUniform3fv(m_litUniforms.ambient, 1, &rgb(settings.ambientLight)[0]);
  glUniform3fv(m_litUniforms.lightDirection, 1, &towardsLight[0]);
  const Vec3 light3 = rgb(lightColor) * lightIntensity;
  glUniform3fv(m_litUniforms.lightColor, 1, &light3[0]);
  const Vec3 up = glm::normalize(viewRotation * kUp);
  glUniform3fv(m_litUniforms.up, 1, &up[0]);
  glUniform3fv(m_litUniforms.fog, 1, &fog[0]);
  glUniform3fv(m_litUniforms.fogColor, 1, &rgb(settings.fogColor)[0]);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // the meshes wind clockwise as seen from outside
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
  drawItems(opaque, view);

  // Everything from here on blends over the opaque scene without writing depth.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  if (!transparent.empty()) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    std::sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    drawItems(transparent, view);
  }

  for (const ParticleSystem* system : systems) {
    const Mat4 toView = view * system->simulationToWorld();
    for (const Particle& p : system->particles()) {
      const Vec3 centre = Vec3(toView * Vec4(p.position, 1.0f));
      const float half = system->drawSize(p) * 0.5f;
      if (!frustum.sees(centre, half * 1.5f)) continue;
      particles.push_back({centre, half, system->drawColor(p), 0.0f});
    }
  }
  std::sort(particles.begin(), particles.end(),
            [](const Billboard& a, const Billboard& b) { return a.centre.z > b.centre.z; });
  const size_t glowCount = glows.size();
  glows.insert(glows.end(), particles.begin(), particles.end());
  if (!glows.empty()) {
    m_billboard.use();
    glUniformMatrix4fv(m_billboardUniforms.projection, 1, GL_FALSE, &projection[0][0]);
    glUniform3fv(m_billboardUniforms.fog, 1, &fog[0]);
    glUniform3fv(m_billboardUniforms.fogColor, 1, &rgb(settings.fogColor)[0]);
    drawBillboards(glows, glowCount);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

void GlRenderer::drawItems(const std::vector<Item>& items, const Mat4& view) {
  glActiveTexture(GL_TEXTURE0);
  const Material* lastMaterial = nullptr;
  GLuint lastVao = 0;
  for (const Item& item : items) {
    const Mat4 modelView = view * item.model;
    glUniformMatrix4fv(m_litUniforms.modelView, 1, GL_FALSE, &modelView[0][0]);
    if (item.material != lastMaterial) {
      lastMaterial = item.material;
      const Color color = item.material->color();
      glUniform4f(m_litUniforms.color, color.r, color.g, color.b, color.a);
      const Color emission = item.material->emission();
      glUniform3f(m_litUniforms.emission, emission.r, emission.g, emission.b);
      const SpriteRef& texture = item.material->texture();
      const GLuint id = texture && texture->image ? m_textures.get(texture->image) : 0;
      glUniform1i(m_litUniforms.textured, id ? 1 : 0);
      if (id) glBindTexture(GL_TEXTURE_2D, id);
    }
    const GlMeshCache::Entry& mesh = m_meshes.get(item.mesh);
    if (mesh.vao != lastVao) {
      glBindVertexArray(mesh.vao);
      lastVao = mesh.vao;
    }
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
  }
  glBindVertexArray(0);
}

void GlRenderer::drawBillboards(const std::vector<Billboard>& billboards, size_t glowCount) {
  std::vector<float> vertices;
  vertices.reserve(billboards.size() * 6 * 10);
  static constexpr float kCorners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
  for (const Billboard& b : billboards) {
    for (const auto& corner : kCorners) {
      vertices.insert(vertices.end(), {b.centre.x + corner[0] * b.halfSize, b.centre.y + corner[1] * b.halfSize,
                                       b.centre.z, corner[0], corner[1], b.shape, b.color.r, b.color.g, b.color.b,
                                       b.color.a});
    }
  }
  glBindVertexArray(m_billboardVao);
  glBindBuffer(GL_ARRAY_BUFFER, m_billboardBuffer);
  const size_t bytes = vertices.size() * sizeof(float);
  if (bytes > m_billboardBytes) m_billboardBytes = std::max(bytes, m_billboardBytes * 2);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_billboardBytes), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
  glDisable(GL_CULL_FACE);
  if (glowCount > 0) {
    glBlendFunc(GL_ONE, GL_ONE);  // light adds up
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(glowCount * 6));
  }
  if (billboards.size() > glowCount) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(glowCount * 6),
                 static_cast<GLsizei>((billboards.size() - glowCount) * 6));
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
  if (m_framesDrawn == 0) return std::nullopt;
  Image image;
  image.width = m_targetWidth;
  image.height = m_targetHeight;
  std::vector<uint8_t> bottomUp(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  image.rgba.resize(bottomUp.size());
  const size_t row = static_cast<size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(bottomUp.data() + static_cast<size_t>(image.height - 1 - y) * row, row,
                image.rgba.data() + static_cast<size_t>(y) * row);
  }
  // The picture is the screen: opaque, whatever alpha the blending left in the target.
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

}  // namespace engine
