#pragma once
// The forward renderer on OpenGL 3.3 core (libepoxy; Mesa's llvmpipe under Xvfb or the offscreen driver):
// the main camera's view of every enabled MeshRenderer, flat-shaded with ambient and directional light,
// emission and a soft glow around emissive objects, linear distance fog, transparent materials back to
// front, particles as camera-facing blended quads; then every overlay through Draw2D, straight into the
// window. A screenshot draws the unchanged state once more into a target that can be read back. Objects
// outside the view are skipped by their bounding spheres. Needs a current GL context for its life.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/gl/font_set.hpp"
#include "backends/gl/gl_draw2d.hpp"
#include "backends/gl/gl_program.hpp"
#include "backends/gl/gl_resources.hpp"
#include "backends/gl/text_atlas.hpp"
#include "platform/mesh.hpp"
#include "platform/render.hpp"

namespace engine {

class Camera;
class Material;

// What the renderer draws into: the Screen's logical size and the pixels behind it.
struct FrameSize {
  int logicalWidth = 960, logicalHeight = 540;
  int pixelWidth = 960, pixelHeight = 540;
};

class GlRenderer final : public Renderer {
 public:
  using SizeSource = std::function<FrameSize()>;
  // Null with `error` set when the fonts or the shaders are missing; needs a current GL 3.3 context.
  static std::unique_ptr<GlRenderer> create(SizeSource size, std::string& error);
  ~GlRenderer() override;

  bool draws() const override { return true; }
  void render(Engine& engine) override;
  std::optional<Image> lastFrame() override;

  Draw2D& draw2d() { return *m_draw2d; }
  FontSet& fonts() { return *m_fonts; }
  int64_t framesDrawn() const { return m_framesDrawn; }

 private:
  struct Item;
  struct Billboard;
  struct LitVertex;
  struct Lighting {
    Vec3 towardsLight, lightColor, ambient;
    Vec3 eye;  // the camera's position, for culling faces turned away
  };
  GlRenderer() = default;
  bool init(std::string& error);
  void ensureTarget(int width, int height);
  void draw(Engine& engine, GLuint framebuffer, const FrameSize& size);
  void drawScene(Engine& engine, const Camera& camera, float aspect);
  void drawItems(const std::vector<Item>& items, const Lighting& lighting);
  void drawBillboards(const std::vector<Billboard>& billboards, size_t glowCount);
  void drawOverlays(Engine& engine, const FrameSize& size);

  SizeSource m_size;
  std::unique_ptr<FontSet> m_fonts;
  std::unique_ptr<TextAtlas> m_atlas;
  GlTextureCache m_textures;
  Engine* m_engine = nullptr;  // of the last frame drawn
  std::unique_ptr<GlDraw2D> m_draw2d;
  struct LitProgram {
    GlProgram program;
    GLint viewProjection = -1, depth = -1, fog = -1, fogColor = -1, cutoff = -1;
    bool build(const char* name, const char* fragment, std::string& error);
  };
  // A mesh's triangles arranged so that each has a last vertex of its own, to carry the face's colour.
  struct FlatLayout {
    std::weak_ptr<const Mesh> mesh;
    std::vector<uint32_t> source;   // mesh vertex of each layout vertex
    std::vector<uint32_t> indices;  // three layout vertices per triangle, the face's own last
  };
  const FlatLayout& flatLayout(const MeshRef& mesh);
  void appendItem(const Item& item, const Lighting& lighting);
  LitProgram m_lit, m_litTextured;
  GlProgram m_billboard;
  struct {
    GLint projection, fog, fogColor;
  } m_billboardUniforms{};
  GLuint m_litVao = 0, m_litVertices = 0, m_litIndices = 0;
  std::vector<LitVertex> m_litBuffer;
  std::unordered_map<const Mesh*, FlatLayout> m_layouts;
  std::vector<uint32_t> m_litIndexBuffer;
  GLuint m_billboardVao = 0, m_billboardBuffer = 0;
  size_t m_billboardBytes = 0;
  GLuint m_framebuffer = 0, m_colorBuffer = 0, m_depthBuffer = 0;
  int m_targetWidth = 0, m_targetHeight = 0;
  int64_t m_framesDrawn = 0;
  bool m_overlayFailureLogged = false;
};

}  // namespace engine
