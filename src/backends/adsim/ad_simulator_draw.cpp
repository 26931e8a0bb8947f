// How the ad emulator looks: flat shapes, the UI's rounded panel and knob sprites and text through Draw2D.

#include <algorithm>
#include <cmath>
#include <string>

#include "backends/adsim/ad_simulator.hpp"

namespace engine {

namespace {
constexpr Color kBackdrop{0.05f, 0.07f, 0.13f, 1.0f};
constexpr Color kCard{0.15f, 0.19f, 0.32f, 1.0f};
constexpr Color kPicture{0.24f, 0.52f, 0.95f, 1.0f};
constexpr Color kYellow{1.0f, 0.82f, 0.25f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kMuted{0.72f, 0.77f, 0.9f, 1.0f};
constexpr Color kInk{0.08f, 0.1f, 0.16f, 1.0f};
constexpr Color kGreen{0.2f, 0.68f, 0.4f, 1.0f};

void text(Draw2D& draw, const Rect& rect, const std::string& line, float size, Color color,
          TextAlign align = TextAlign::MiddleCenter, bool bold = false) {
  TextDraw t;
  t.rect = rect;
  t.text = line;
  t.size = size;
  t.color = color;
  t.align = align;
  t.bold = bold;
  draw.text(t);
}

void image(Draw2D& draw, const Rect& rect, Color tint, const Sprite* sprite = nullptr) {
  ImageDraw i;
  i.rect = rect;
  i.tint = tint;
  i.sprite = sprite;
  draw.image(i);
}
}  // namespace

// The banner goes first so that the opaque backdrop of a full-screen ad, drawn after it, covers
// it. Both use the screen size last stored by dispatchInput, the same one tap tests against.
void AdSimulator::drawOverlay(Draw2D& draw) {
  if (const auto banner = bannerRect(m_screenSize)) drawBanner(draw, *banner);
  if (fullScreenAdShowing()) drawFullScreen(draw);
}

// Needs a banner on display, since it dereferences displayedBanner(); drawOverlay calls it only
// when bannerRect gives a rectangle.
void AdSimulator::drawBanner(Draw2D& draw, const Rect& rect) const {
  image(draw, rect, Color{0.97f, 0.97f, 1.0f, 1.0f});
  image(draw, {rect.x, rect.y, rect.width, 2}, kYellow);
  image(draw, {rect.x + 8, rect.y + 13, 30, 24}, kYellow, m_panel.get());
  text(draw, {rect.x + 8, rect.y + 13, 30, 24}, "Ad", 14, kInk, TextAlign::MiddleCenter, true);
  // The text starts 10 pixels after the "Ad" badge, which ends at 38, and the 56 taken off the
  // width leaves 8 pixels free on the right.
  text(draw, {rect.x + 48, rect.y + 5, rect.width - 56, 22}, "Featherline test banner", 16, kInk,
       TextAlign::MiddleLeft, true);
  text(draw, {rect.x + 48, rect.y + 26, rect.width - 56, 18}, displayedBanner()->adUnitId(), 12,
       Color{0.35f, 0.38f, 0.48f, 1.0f}, TextAlign::MiddleLeft);
}

// Needs an ad on screen, since it dereferences showingAd(); drawOverlay checks
// fullScreenAdShowing() first.
void AdSimulator::drawFullScreen(Draw2D& draw) const {
  const AdObject& ad = *showingAd();
  const bool rewarded = ad.format() == AdFormat::Rewarded;
  const Layout l = layout(m_screenSize);
  image(draw, {0, 0, m_screenSize.x, m_screenSize.y}, kBackdrop);

  image(draw, l.badge, kYellow, m_panel.get());
  text(draw, l.badge, "TEST AD", 16, kInk, TextAlign::MiddleCenter, true);

  image(draw, l.card, kCard, m_panel.get());
  text(draw, {l.card.x, l.card.y + 14, l.card.width, 44}, rewarded ? "Rewarded test ad" : "Test interstitial", 30,
       kWhite, TextAlign::MiddleCenter, true);
  image(draw, l.picture, kPicture, m_panel.get());
  text(draw, {l.picture.x, l.picture.y + l.picture.height * 0.5f - 40, l.picture.width, 50}, "Your ad here", 36,
       kWhite, TextAlign::MiddleCenter, true);
  text(draw, {l.picture.x + 10, l.picture.y + l.picture.height * 0.5f + 14, l.picture.width - 20, 24},
       ad.adUnitId(), 16, Color{0.88f, 0.93f, 1.0f, 1.0f});

  const double length = showingLength();
  // Capped at the length, so the seconds left never go below zero and the bar never outgrows its
  // track.
  const double elapsed = std::min(showingSeconds(), length);
  // Rounds up, so a 2 second ad shows 2 at 0.5 s elapsed and 1 at 1.5 s. The small term absorbs
  // rounding error: 1.0000001 s left shows 1, not 2.
  const int left = static_cast<int>(std::ceil(length - elapsed - 1e-6));
  const std::string countdown = left > 0 ? std::string(rewarded ? "Reward in " : "Closes in ") +
                                               std::to_string(left) + " s"
                                         : std::string(rewarded ? "Reward earned" : "Closing");
  text(draw, l.countdown, countdown, 20, kMuted, TextAlign::MiddleCenter, true);
  image(draw, l.progress, Color{1, 1, 1, 0.15f});
  // An ad of zero length shows a full bar instead of dividing by zero.
  const float done = length > 0 ? static_cast<float>(elapsed / length) : 1.0f;
  image(draw, {l.progress.x, l.progress.y, l.progress.width * done, l.progress.height}, kYellow);

  image(draw, l.close, Color{1, 1, 1, 0.92f}, m_knob.get());
  text(draw, l.close, "\xC3\x97", 34, kInk, TextAlign::MiddleCenter, true);  // U+00D7, the multiplication sign
  if (rewarded) {
    // Ends 16 pixels from the right edge of the screen, in line with the close button above it.
    text(draw, {m_screenSize.x - 300, l.close.y + l.close.height + 4, 284, 22}, "Close early: no reward", 14, kMuted,
         TextAlign::MiddleRight);
  } else {
    // Only ads that are not rewarded get this button, matching tap, which accepts a press on it
    // for interstitials alone.
    image(draw, l.learnMore, kGreen, m_panel.get());
    text(draw, l.learnMore, "Learn more", 22, kWhite, TextAlign::MiddleCenter, true);
  }
}

}  // namespace engine
