#pragma once
// The renderer as the engine sees it: the settings of the scene being drawn, the drawers that paint over
// the 3D scene (the UI canvas, the ad emulator), and the frame itself. The GL backend draws; the headless
// renderer keeps the same data and draws nothing, so scenes and tests use both alike.

#include <optional>
#include <vector>

#include "engine/draw2d.hpp"
#include "engine/math.hpp"
#include "engine/service.hpp"
#include "engine/sprite.hpp"

namespace engine {

// Lighting and fog of the current scene; back to these defaults whenever a scene unloads.
struct RenderSettings {
  Color ambientLight{0.42f, 0.45f, 0.52f, 1.0f};  // added to every lit surface, whatever its facing
  Vec3 defaultLightDirection{0.35f, -0.8f, 0.45f};  // the sun of a scene without a Light
  bool fog = false;
  Color fogColor{0.75f, 0.82f, 0.9f, 1.0f};
  float fogStartDistance = 20.0f;  // linear fog, by distance from the camera
  float fogEndDistance = 120.0f;
};

class Renderer : public Service {
 public:
  RenderSettings& settings() { return m_settings; }
  const RenderSettings& settings() const { return m_settings; }

  // Overlays are drawn after the 3D scene in ascending overlayOrder (ties: in the order they were added).
  // The drawer must stay alive until it is removed; adding it twice adds it once.
  void addOverlay(OverlayDrawer& drawer);
  void removeOverlay(OverlayDrawer& drawer);
  // In drawing order.
  std::vector<OverlayDrawer*> overlays() const;

  // True when frames are really drawn (a window, or the offscreen driver).
  virtual bool draws() const = 0;
  // Draws the scene as it stands into the buffer that the host presents next. The engine calls it once at the
  // end of every frame (step 6, before a requested load), never the host.
  virtual void render(Engine& engine) = 0;
  // The frame drawn last, top row first, read back from the very pixels that the host presents: one frame,
  // one picture, never drawn a second time. Nothing headless, before the first frame, or once the frame has
  // been shown (the host's next present), since a swapped buffer no longer holds it.
  virtual std::optional<Image> lastFrame() = 0;
  // Whether the frame drawn last is still waiting to be shown; the host calls frameShown() once it has.
  virtual bool frameWaiting() const { return false; }
  virtual void frameShown() {}

  void sceneUnloaded(Engine&) override { m_settings = RenderSettings{}; }

 private:
  RenderSettings m_settings;
  std::vector<OverlayDrawer*> m_overlays;
};

class HeadlessRenderer final : public Renderer {
 public:
  bool draws() const override { return false; }
  void render(Engine&) override {}
  std::optional<Image> lastFrame() override { return std::nullopt; }
};

}  // namespace engine
