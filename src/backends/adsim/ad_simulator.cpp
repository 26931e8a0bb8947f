/*
 * Turns the viewer's presses into closing or clicking the test ads. Each dispatchInput stores the
 * current screen size, passes pointer presses to tap, treats Escape as a close and then runs the
 * base class's own dispatch. The layout depends on the screen size alone and the drawing code uses
 * it too, so the buttons react where they are drawn.
 */
#include "backends/adsim/ad_simulator.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/screen.hpp"
#include "engine/ui/ui_sprites.hpp"

namespace engine {

AdSimulator::Layout AdSimulator::layout(Vec2 screen) {
  Layout l;
  l.badge = {16, 16, 104, 32};
  const float cardWidth = std::min(screen.x - 48.0f, 440.0f);
  const float cardHeight = std::min(screen.y * 0.58f, 380.0f);
  l.card = {(screen.x - cardWidth) * 0.5f, screen.y * 0.45f - cardHeight * 0.5f, cardWidth, cardHeight};
  l.picture = {l.card.x + 20, l.card.y + 70, cardWidth - 40, cardHeight - 150};
  l.countdown = {l.card.x, l.card.y + cardHeight - 72, cardWidth, 32};
  l.progress = {l.card.x + 20, l.card.y + cardHeight - 30, cardWidth - 40, 8};
  l.close = {screen.x - 64, 16, 48, 48};
  // Keeps the 56-pixel button at least 16 pixels above the bottom edge. At 960x540 the card ends
  // at 399.6, so the button starts at 423.6, within the limit of 468.
  const float buttonTop = std::min(l.card.y + cardHeight + 24, screen.y - 72);
  l.learnMore = {(screen.x - 220) * 0.5f, buttonTop, 220, 56};
  return l;
}

AdSimulator::AdSimulator(Log* log, uint64_t seed, const std::vector<AdUnitPlan>& plan)
    : ScriptedAds(log, seed), m_panel(ui::makeRoundedPanelSprite(14)), m_knob(ui::makeKnobSprite(48)) {
  applyAdPlan(plan, *this);
}

void AdSimulator::dispatchInput(Engine& engine) {
  if (const auto* screen = engine.findService<Screen>()) {
    m_screenSize = Vec2(static_cast<float>(screen->width()), static_cast<float>(screen->height()));
  }
  if (const auto* input = engine.findService<Input>()) {
    for (const PointerEvent& event : input->pointerEvents()) {
      if (event.kind == PointerEvent::Kind::Down) tap(event.position);
    }
    for (const KeyEvent& event : input->keyEvents()) {
      if (event.down && event.key == Key::Escape) closeShowingAd();  // the phone's back button
    }
  }
  ScriptedAds::dispatchInput(engine);
}

void AdSimulator::tap(Vec2 point) {
  if (fullScreenAdShowing()) {
    const Layout l = layout(m_screenSize);
    if (l.close.contains(point)) {
      closeShowingAd();
    } else if (showingAd()->format() == AdFormat::Interstitial && l.learnMore.contains(point)) {
      clickShowingAd();
    }
    // A full-screen ad takes every tap, so one that misses its buttons cannot click the banner
    // beneath.
    return;
  }
  if (const auto banner = bannerRect(m_screenSize); banner && banner->contains(point)) clickBanner();
}

}  // namespace engine
