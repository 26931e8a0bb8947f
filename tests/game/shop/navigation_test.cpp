// The shop's tabs, the snapping page swiper, the balance labels and the panel controls.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scrollbar.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/shop/CoinsCount.hpp"
#include "game/shop/back.hpp"
#include "game/shop/buttonEffects.hpp"
#include "game/shop/moneyCount.hpp"
#include "game/shop/pagesSwiper.hpp"
#include "game/shop/showpanel.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"
#include "support/recorder.hpp"

using progress::SavedProgress;

namespace {

using testing_support::kFrame;

TEST(Tabs, ATabShowsOnlyItsPageAndSelectsOnlyItself) {
  auto engine = testing_support::makeHeadlessEngine();
  auto& tabs = engine->createObject("Tabs").addComponent<game::buttonEffects>();
  std::vector<engine::ui::Image*> images;
  std::vector<engine::GameObject*> pages;
  // The lists are parallel: entry i of Buttons, SelectImages, unSelectedImages and Tables belongs
  // to the same tab.
  for (int i = 0; i < 4; ++i) {
    images.push_back(&engine->createObject("Tab").addComponent<engine::ui::Image>());
    tabs.Buttons.push_back(*images.back());
    tabs.SelectImages.push_back(engine::makeSprite("on" + std::to_string(i), engine::Image{}));
    tabs.unSelectedImages.push_back(engine::makeSprite("off" + std::to_string(i), engine::Image{}));
    pages.push_back(&engine->createObject("Page" + std::to_string(i)));
    tabs.Tables.push_back(*pages.back());
  }
  // Writes each tab as P or - for its page, then its sprite's name, so one comparison also catches
  // changes to tabs that should have stayed as they were.
  auto state = [&] {
    std::string text;
    for (int i = 0; i < 4; ++i) {
      text += pages[i]->activeSelf() ? "P" : "-";
      text += images[i]->sprite ? images[i]->sprite->name : "none";
      text += " ";
    }
    return text;
  };
  // The methods count from 1 and the lists from 0, so button3 shows page 2.
  tabs.button3();
  EXPECT_EQ(state(), "-off0 -off1 Pon2 -off3 ");
  tabs.button1();
  EXPECT_EQ(state(), "Pon0 -off1 -off2 -off3 ");
  tabs.button4();
  tabs.button4();
  EXPECT_EQ(state(), "-off0 -off1 -off2 Pon3 ");
  // Missing sprites or pages are skipped.
  tabs.SelectImages.resize(1);
  tabs.Tables[1] = nullptr;
  // Tab 1 has lost both its selected sprite and its page. Its image still reads off1, and page 1
  // stays hidden as button4 left it, but page 3 must still be hidden and its image turned back to
  // off3.
  tabs.button2();
  EXPECT_EQ(state(), "-off0 -off1 -off2 -off3 ");  // page 1 is not the tabs' to show any more
}

// A swiper over `pages` children and a bare scrollbar.
class Swiper : public ::testing::Test {
 protected:
  // Must run before scale() or any use of bar, which are null until then. The order in which the
  // pages are created is their page number.
  void build(int pages, float value) {
    engine::Engine::BuildScope scope(*engine);
    bar = &engine->createObject("Scrollbar").addComponent<engine::ui::Scrollbar>();
    bar->setValueWithoutNotify(value);
    engine::GameObject& strip = engine->createObject("Content");
    strip.addComponent<game::pagesSwiper>().scrollBar = bar->gameObject();
    for (int i = 0; i < pages; ++i) engine->createObject("Page" + std::to_string(i), &strip);
    this->strip = &strip;
  }
  engine::Vec3 scale(int page) const { return strip->transform().child(static_cast<size_t>(page))->localScale(); }
  void hold(bool held) {
    auto& input = engine->service<engine::Input>();
    if (held) {
      input.pointerDown(engine::Input::kMousePointer, {100, 100});
    } else {
      input.pointerUp(engine::Input::kMousePointer, {100, 100});
    }
  }
  void frames(int n) { testing_support::runFrames(*engine, n); }

  std::unique_ptr<engine::Engine> engine = testing_support::makeHeadlessEngine();
  engine::ui::Scrollbar* bar = nullptr;
  engine::GameObject* strip = nullptr;
};

// Five pages sit at 0, 0.25, 0.5, 0.75 and 1, and each window reaches half a step, 0.125, to
// either side. Every frame covers a tenth of the remaining distance, for the bar as for the
// scales.
TEST_F(Swiper, LettingGoGlidesToThePageOfTheLastHeldValue) {
  build(5, 0.3f);
  hold(true);
  frames(1);  // held: the swiper only remembers 0.3, in page 1's window (0.125, 0.375), and scales the pages
  EXPECT_FLOAT_EQ(bar->value(), 0.3f);
  // The page in the window grows towards 1.5 and the others shrink towards 0.5, starting from 1: 1
  // + 0.1 * 0.5 = 1.05 and 1 - 0.1 * 0.5 = 0.95. z does not glide with them but is 0 after the
  // first frame.
  EXPECT_FLOAT_EQ(scale(1).x, 1.05f);
  EXPECT_FLOAT_EQ(scale(0).y, 0.95f);
  EXPECT_EQ(scale(0).z, 0.0f);
  hold(false);
  frames(1);
  EXPECT_FLOAT_EQ(bar->value(), 0.295f);  // a tenth of the way to page 1 at 0.25
  // The second step starts from 1.05: 1.05 + 0.1 * (1.5 - 1.05) = 1.095.
  EXPECT_FLOAT_EQ(scale(1).x, 1.095f);
  frames(200);
  EXPECT_NEAR(bar->value(), 0.25f, 1e-4f);
  EXPECT_NEAR(scale(1).x, 1.5f, 1e-3f);
  EXPECT_NEAR(scale(1).y, 1.5f, 1e-3f);
  for (int other : {0, 2, 3, 4}) EXPECT_NEAR(scale(other).x, 0.5f, 1e-3f) << other;
  // Dragging again past the middle of the next window and letting go snaps there.
  hold(true);
  // The border between pages 2 and 3 is 0.625, so 0.63 just falls to page 3. The frame run while
  // still held lets the swiper take in this value before the release.
  bar->setValue(0.63f);
  frames(1);
  hold(false);
  frames(200);
  EXPECT_NEAR(bar->value(), 0.75f, 1e-4f);
  EXPECT_NEAR(scale(3).x, 1.5f, 1e-3f);
}

// Windows leave out their borders, so a value exactly on one belongs to no page. Two pages at 0
// and 1 meet at 0.5, and three at 0, 0.5 and 1 meet at 0.25; both values are exact in floating
// point. A single page has no neighbour to measure a step from, and even 0.0 neither moves the bar
// nor scales the page.
TEST(SwiperEdges, AValueOnAWindowBorderOrASinglePageStaysPut) {
  struct Case {
    int pages;
    float value;
  };
  for (const Case& c : {Case{2, 0.5f}, Case{3, 0.25f}, Case{1, 0.4f}, Case{1, 0.0f}}) {
    auto engine = testing_support::makeHeadlessEngine();
    auto& bar = engine->createObject("Scrollbar").addComponent<engine::ui::Scrollbar>();
    bar.setValueWithoutNotify(c.value);
    engine::GameObject& strip = engine->createObject("Content");
    strip.addComponent<game::pagesSwiper>().scrollBar = bar.gameObject();
    for (int i = 0; i < c.pages; ++i) engine->createObject("Page", &strip);
    auto& input = engine->service<engine::Input>();
    input.pointerDown(engine::Input::kMousePointer, {100, 100});
    engine->runFrame(kFrame);
    input.pointerUp(engine::Input::kMousePointer, {100, 100});
    for (int i = 0; i < 20; ++i) engine->runFrame(kFrame);
    EXPECT_FLOAT_EQ(bar.value(), c.value) << c.pages << " pages at " << c.value;
    for (const engine::Transform* page : strip.transform().children()) {
      EXPECT_EQ(page->localScale(), engine::Vec3(1.0f)) << c.pages << " pages at " << c.value;
    }
  }
}

// The windows follow the current number of children, while the remembered bar value stays at 0.5.
// With three pages that is the centre of page 1.
TEST_F(Swiper, PagesAddedWhileOpenCountFromTheNextFrame) {
  build(3, 0.5f);
  hold(true);
  frames(1);
  hold(false);
  frames(100);
  EXPECT_NEAR(scale(1).x, 1.5f, 1e-3f);
  engine->createObject("Page3", strip);  // four pages at 0, 1/3, 2/3 and 1: 0.5 is on a border
  frames(5);
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  EXPECT_NEAR(scale(1).x, 1.5f, 1e-3f);
  engine->createObject("Page4", strip);  // five pages: 0.5 is page 2's
  frames(1);
  // Page 2 had shrunk to about 0.5, and one frame adds a tenth of the way to 1.5, giving 0.6. Page
  // 1 drops from 1.5 to about 1.4 in the same frame.
  EXPECT_NEAR(scale(2).x, 0.5f + 0.1f, 1e-3f);
  EXPECT_LT(scale(1).x, 1.5f - 0.09f);
}

TEST(BalanceLabels, FollowTheStoreInTheSameOrNextFrame) {
  auto engine = testing_support::makeHeadlessEngine();
  SavedProgress saved(engine->prefs());
  saved.setCoinsCost(1200);
  saved.setMoneyCost(35);
  auto& coinsLabel = engine->createObject("CoinsText").addComponent<engine::ui::Text>();
  auto& moneyLabel = engine->createObject("MoneyText").addComponent<engine::ui::Text>();
  // A component that changes both balances in its update, as a purchase or a reward does.
  auto& spender = engine->createObject("Spender").addComponent<testing_support::Recorder>();
  // Both counters must be created after the spender. Created before it, they would update first
  // and still show 1200 and 35 after the second frame.
  engine->createObject("Coins").addComponent<game::CoinsCount>().coinsText = coinsLabel;
  engine->createObject("Money").addComponent<game::moneyCount>().moneyText = moneyLabel;
  engine->runFrame(kFrame);
  EXPECT_EQ(coinsLabel.text, "1200");  // no grouping
  EXPECT_EQ(moneyLabel.text, "35");
  spender.whenUpdate = [&](testing_support::Recorder&) {
    // A negative balance is shown with its sign, not raised to zero, and the other value is the
    // largest a 32-bit signed balance can hold.
    saved.setCoinsCost(-4);
    saved.setMoneyCost(2147483647);
  };
  engine->runFrame(kFrame);
  EXPECT_EQ(coinsLabel.text, "-4");  // updated after the spender in the same frame, by creation order
  EXPECT_EQ(moneyLabel.text, "2147483647");
}

TEST(Panels, ShowAndBack) {
  auto engine = testing_support::makeHeadlessEngine();
  engine::GameObject& notice = engine->createObject("NotEnough");
  engine::GameObject& shop = engine->createObject("Shop");
  notice.setActive(false);
  auto& open = engine->createObject("Open").addComponent<game::showpanel>();
  open.panelToShow = notice;
  auto& close = engine->createObject("Close").addComponent<game::back>();
  close.hidePanel = notice;
  close.showPanle = shop;
  open.ShowPanel();
  EXPECT_TRUE(notice.activeSelf());
  // Hidden first because the shop starts out active; otherwise the check after Back() would pass
  // even if Back() showed nothing.
  shop.setActive(false);
  close.Back();
  EXPECT_FALSE(notice.activeSelf());
  EXPECT_TRUE(shop.activeSelf());
  shop.setActive(false);
  close.Back();  // the notice is already hidden: only the other panel shows
  EXPECT_FALSE(notice.activeSelf());
  EXPECT_TRUE(shop.activeSelf());
}

}  // namespace
