#pragma once
// The ad emulator that the game runs with, headless or in a window: the scripted ad service set per ad unit by
// the command line's plan (ad_plan.hpp), and, when a renderer draws, a full-screen test ad with a countdown, a
// close button and a "Learn more" button, and a banner strip, drawn over everything else (overlay order 100).
//
// The viewer's own taps reach it in frame step 4 from the input service: the close button (or Escape) closes
// the ad on screen at once (a rewarded ad closed before its countdown ends earns nothing), "Learn more" leaves
// the application (nothing is opened), a tap on the banner opens it. The UI keeps those presses away from the
// game (the ad service is a modal overlay, modal_overlay.hpp). Fill draws come from a generator of its own,
// seeded from the run's seed, so a run is repeatable. No network and no real ads: depends only on the platform
// layer.

#include <vector>

#include "backends/adsim/ad_plan.hpp"
#include "engine/draw2d.hpp"
#include "engine/scripted_ads.hpp"
#include "engine/sprite.hpp"

namespace engine {

class AdSimulator final : public ScriptedAds, public OverlayDrawer {
 public:
  // Where the full-screen test ad's parts are on a screen of a given size (logical pixels, top-left origin).
  struct Layout {
    Rect badge;
    Rect card;
    Rect picture;
    Rect countdown;
    Rect progress;
    Rect close;
    Rect learnMore;
  };
  static Layout layout(Vec2 screenSize);

  AdSimulator(Log* log, uint64_t seed, const std::vector<AdUnitPlan>& plan = {});

  void dispatchInput(Engine& engine) override;
  int overlayOrder() const override { return 100; }
  void drawOverlay(Draw2D& draw) override;

 private:
  void tap(Vec2 screenPoint);
  void drawBanner(Draw2D& draw, const Rect& rect) const;
  void drawFullScreen(Draw2D& draw) const;

  Vec2 m_screenSize{960.0f, 540.0f};
  SpriteRef m_panel;
  SpriteRef m_knob;
};

}  // namespace engine
