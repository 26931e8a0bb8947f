#pragma once
// The forward renderer on OpenGL 3.3 core (libepoxy; Mesa's llvmpipe under Xvfb or the offscreen driver):
// draws the engine's draw list (what is seen, at which level of detail, which glows; engine/draw_list.hpp)
// flat-shaded with ambient and directional light, emission, glows added as soft discs, linear distance fog,
// transparent materials and particles blended in the list's order; then every overlay through Draw2D.
// Frames go straight into the window's back buffer, or, when the window's surface has no depth buffer, into
// a target of the renderer's own with one, copied into the window. Screenshots read back the frame that is
// presented (that back buffer before the swap, or the target). Needs a current GL context for its life.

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
#include "engine/draw_list.hpp"
#include "engine/mesh.hpp"
#include "engine/render.hpp"

namespace engine {

// What the renderer draws into: the Screen's logical size and the pixels behind it.
struct FrameSize {
  int logicalWidth = 960, logicalHeight = 540;
  int pixelWidth = 960, pixelHeight = 540;
};

// Where frames are drawn: straight into the window (its surface has a depth buffer), or into an offscreen
// target with depth whose picture is copied into the window (the same pixels, one copy more a frame).
enum class FrameTarget { Window, Offscreen };

class GlRenderer final : public Renderer {
 public:
  using SizeSource = std::function<FrameSize()>;
  // Null with `error` set when the fonts or the shaders are missing; needs a current GL 3.3 context.
  static std::unique_ptr<GlRenderer> create(SizeSource size, FrameTarget target, std::string& error);
  ~GlRenderer() override;

  bool draws() const override { return true; }
  void render(Engine& engine) override;
  std::optional<Image> lastFrame() override;
  bool frameWaiting() const override { return m_frameWaiting; }
  void frameShown() override { m_frameWaiting = false; }
  FrameTarget target() const { return m_target; }

  Draw2D& draw2d() { return *m_draw2d; }
  FontSet& fonts() { return *m_fonts; }
  int64_t framesDrawn() const { return m_framesDrawn; }

 private:
  struct LitVertex;
  GlRenderer() = default;
  bool init(std::string& error);
  void ensureTarget(int width, int height);
  void draw(Engine& engine, GLuint framebuffer, const FrameSize& size);
  void drawScene(const DrawList& list);
  void drawItems(const std::vector<DrawItem>& items, const DrawLighting& lighting);
  void drawBillboards(const std::vector<DrawBillboard>& glows, const std::vector<DrawBillboard>& particles);
  void drawOverlays(Engine& engine, const FrameSize& size);

  SizeSource m_size;
  FrameTarget m_target = FrameTarget::Window;
  std::unique_ptr<FontSet> m_fonts;
  std::unique_ptr<TextAtlas> m_atlas;
  GlTextureCache m_textures;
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
  void appendItem(const DrawItem& item, const DrawLighting& lighting);
  LitProgram m_lit, m_litTextured;
  GlProgram m_billboard;
  struct {
    GLint projection, fog, fogColor;
  } m_billboardUniforms{};
  GLuint m_litVao = 0, m_litVertices = 0, m_litIndices = 0;
  DrawList m_drawList;  // this frame's, its storage kept from frame to frame
  std::vector<LitVertex> m_litBuffer;
  std::unordered_map<const Mesh*, FlatLayout> m_layouts;
  std::vector<uint32_t> m_litIndexBuffer;
  struct LitBatch {  // a run of lit triangles drawn with one texture
    GLuint texture;
    size_t first, count;
  };
  std::vector<LitBatch> m_litBatches;
  GLuint m_billboardVao = 0, m_billboardBuffer = 0;
  size_t m_billboardBytes = 0;
  std::vector<float> m_billboardVertices;  // storage kept from frame to frame, as the lit buffers'
  GLuint m_framebuffer = 0, m_colorBuffer = 0, m_depthBuffer = 0;
  int m_targetWidth = 0, m_targetHeight = 0;
  int m_drawnWidth = 0, m_drawnHeight = 0;  // pixels of the frame drawn last
  bool m_frameWaiting = false;
  int64_t m_framesDrawn = 0;
  bool m_overlayFailureLogged = false;
};

}  // namespace engine
