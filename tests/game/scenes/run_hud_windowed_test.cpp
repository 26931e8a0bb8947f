// The run's HUD drawn in a real window with the test banner loaded, in both
// orientations and at the normal and the largest text size, read back from its
// picture: the hearts, a long score, the fly, turbo and pause buttons and the
// banner each take pixels of their own. Each one's pixels are found by drawing
// the same frame with and without it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "app/object_lookup.hpp"
#include "engine/ads.hpp"
#include "engine/screen.hpp"
#include "engine/ui/graphic.hpp"
#include "game/progress/saved_progress.hpp"
#include "support/window_fixture.hpp"

namespace {

struct PixelBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
  bool empty() const { return right < left; }
  bool overlaps(const PixelBox& o) const {
    return !(right < o.left || o.right < left || bottom < o.top || o.bottom < top);
  }
};

std::ostream& operator<<(std::ostream& out, const PixelBox& b) {
  return out << "[" << b.left << ".." << b.right << " x " << b.top << ".." << b.bottom << "]";
}

// Where two pictures of one size differ.
PixelBox differing(const engine::Image& a, const engine::Image& b) {
  PixelBox box;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(a.width) + static_cast<size_t>(x)) * 4;
      const int change = std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                         std::abs(a.rgba[i + 2] - b.rgba[i + 2]);
      if (change <= 12) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

TEST(Windowed, TheRunsHudControlsAndBannerKeepClearOfEachOtherInBothOrientationsAndSizes) {
  auto w = testing_support::WindowedEngine::open();
  ASSERT_TRUE(w);
  auto& ads = w.engine->service<engine::AdService>();
  auto* adsOverlay = dynamic_cast<engine::OverlayDrawer*>(&ads);
  ASSERT_TRUE(adsOverlay);
  // Drawn again from the same state: only what the test hides or shows changes.
  auto picture = [&w]() {
    w.show();
    w.renderer().render(*w.engine);  // into the buffer that is shown next, which
                                     // lastFrame() reads back
    std::optional<engine::Image> frame = w.renderer().lastFrame();
    EXPECT_TRUE(frame);
    return frame ? *frame : engine::Image{};
  };
  engine::Handle<engine::BannerView> banner;
  for (const auto& [scene, percent] : {std::pair{"thirdMode", 100}, std::pair{"secondMode", 100},
                                       std::pair{"thirdMode", 150}, std::pair{"secondMode", 150}}) {
    SCOPED_TRACE(std::string(scene) + " at " + std::to_string(percent) + " %");
    progress::SavedProgress(w.engine->prefs()).setTextSize(percent);  // the player's text and button size
    ASSERT_TRUE(w.engine->loadSceneNow(scene));
    if (!banner) {
      banner = ads.createBannerView("featherline/banner/test");
      banner->loadAd(engine::AdRequest{});
    }
    w.run(35);  // the banner loads in half a second
    ASSERT_TRUE(ads.displayedBanner());
    std::string error;
    auto find = [&](const char* name) {
      engine::GameObject* object = app::findOneObject(*w.engine, name, error);
      EXPECT_TRUE(object) << error;
      return object;
    };
    engine::GameObject* score = find("Score");
    ASSERT_TRUE(score);
    score->getComponent<engine::ui::Text>()->text = "123456";  // a long run's score

    const engine::Image all = picture();
    std::map<std::string, PixelBox> boxes;
    for (const char* name : {"HealthBar", "Score", "FlyButton", "TurboButton", "PauseButton"}) {
      engine::GameObject* object = find(name);
      ASSERT_TRUE(object);
      object->setActive(false);
      boxes[name] = differing(all, picture());
      object->setActive(true);
    }
    w.renderer().removeOverlay(*adsOverlay);
    boxes["banner"] = differing(all, picture());
    w.renderer().addOverlay(*adsOverlay);

    const PixelBox& strip = boxes["banner"];
    EXPECT_NEAR(strip.right - strip.left + 1, 320, 2) << strip;
    EXPECT_NEAR(strip.bottom - strip.top + 1, 50, 2) << strip;
    for (auto a = boxes.begin(); a != boxes.end(); ++a) {
      EXPECT_FALSE(a->second.empty()) << a->first << " draws nothing";
      for (auto b = std::next(a); b != boxes.end(); ++b) {
        EXPECT_FALSE(a->second.overlaps(b->second))
            << a->first << " " << a->second << " overlaps " << b->first << " " << b->second;
      }
    }
  }
}

}  // namespace
