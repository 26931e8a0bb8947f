// Sliders keep their value in range, scrollbars stay within 0..1, and a strip of pages follows a drag, drives
// its scrollbar and follows it back.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/slider.hpp"
#include "support/ui_fixture.hpp"

namespace ui = engine::ui;
using engine::Vec2;
using testing_support::UiTest;

namespace {

class UiWidgets : public UiTest {};

TEST_F(UiWidgets, ASliderKeepsItsValueInRangeAndReportsOnlyChanges) {
  struct Case {
    const char* name;
    float min, max;
    bool whole;
    float set;
    float expected;
  };
  const Case cases[] = {
      {"below the range", 0.0f, 10.0f, false, -5.0f, 0.0f},
      {"above the range", 0.0f, 10.0f, false, 15.0f, 10.0f},
      {"inside", 0.0f, 10.0f, false, 3.25f, 3.25f},
      {"not a number leaves it", 0.0f, 10.0f, false, NAN, 4.0f},
      {"whole numbers round", 0.0f, 10.0f, true, 3.6f, 4.0f},
      {"a range given the other way round", 10.0f, 0.0f, false, 15.0f, 10.0f},
      {"a vertical speed far below the bar", -20.0f, 20.0f, false, -1e9f, -20.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::Slider& slider = ui::addSlider(*canvas, ui::ElementDef::at("Slider", {0.0f, 0.0f}, {200.0f, 20.0f}), c.min,
                                       c.max, 4.0f);
    slider.wholeNumbers = c.whole;
    std::vector<float> reported;
    slider.onValueChanged.add([&reported](float v) { reported.push_back(v); });
    slider.setValue(c.set);
    EXPECT_FLOAT_EQ(slider.value(), c.expected);
    EXPECT_EQ(reported.size(), c.expected == 4.0f ? 0u : 1u);
    slider.setValue(c.set);  // the same again: no change, no report
    EXPECT_EQ(reported.size(), c.expected == 4.0f ? 0u : 1u);
    engine->destroy(&slider.gameObject());
    frame();
  }
}

TEST_F(UiWidgets, ShrinkingTheRangeBringsTheValueBackAndTheFillFollowsIt) {
  ui::Slider& slider = ui::addSlider(*canvas, ui::ElementDef::at("Slider", {0.0f, 0.0f}, {200.0f, 20.0f}), 0.0f,
                                     100.0f, 80.0f);
  EXPECT_FLOAT_EQ(slider.fillRect->anchorMax().x, 0.8f);
  slider.setRange(0.0f, 50.0f);
  EXPECT_FLOAT_EQ(slider.value(), 50.0f);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 1.0f);
  EXPECT_FLOAT_EQ(slider.handleRect->anchorMin().x, 1.0f);
}

TEST_F(UiWidgets, DraggingASliderMovesItsValueWithThePointerWithinItsEnds) {
  // 200 wide and 20 tall: the knob travels the middle 180 units.
  ui::Slider& slider = ui::addSlider(*canvas, ui::ElementDef::at("Slider", {0.0f, 0.0f}, {200.0f, 20.0f}), 0.0f,
                                     10.0f, 5.0f);
  down(at({-90.0f, 8.0f}));
  EXPECT_NEAR(slider.value(), 0.0f, 1e-4f);
  move(at({45.0f, 30.0f}));  // off the bar vertically, still followed
  EXPECT_NEAR(slider.value(), 7.5f, 1e-4f);
  move(at({400.0f, 0.0f}));
  EXPECT_NEAR(slider.value(), 10.0f, 1e-4f);
  up(at({400.0f, 0.0f}));
  move(at({-90.0f, 0.0f}));  // released: no more following
  EXPECT_NEAR(slider.value(), 10.0f, 1e-4f);
}

TEST_F(UiWidgets, AScrollbarStaysWithinZeroToOneAndItsHandleFollowsThePointer) {
  ui::Scrollbar& bar = ui::addScrollbar(*canvas, ui::ElementDef::at("Bar", {0.0f, 0.0f}, {206.0f, 20.0f}));
  bar.setSize(0.5f);  // the sliding area is 200 long: the handle is 100 and travels 100
  for (const auto& [set, expected] : std::vector<std::pair<float, float>>{{-1.0f, 0.0f}, {2.0f, 1.0f}, {0.3f, 0.3f}}) {
    bar.setValue(set);
    EXPECT_FLOAT_EQ(bar.value(), expected);
  }
  bar.setValue(0.0f);
  down(at({-60.0f, 0.0f}));  // on the handle, 40 from its start
  move(at({-10.0f, 0.0f}));  // 50 further: half the travel
  EXPECT_NEAR(bar.value(), 0.5f, 1e-4f);
  up(at({-10.0f, 0.0f}));
  tap(at({90.0f, 0.0f}));  // beside the handle: it jumps to centre there
  EXPECT_NEAR(bar.value(), 1.0f, 1e-4f);
}

// A view 200 wide over a strip of five pages of 200, with a scrollbar and a button on the second page.
class PageStrip : public UiWidgets {
 public:
  PageStrip() {
    strip = &ui::addScrollView(*canvas, ui::ElementDef::at("Strip", {0.0f, 0.0f}, {200.0f, 100.0f}),
                               {1000.0f, 100.0f}, {});
    bar = &ui::addScrollbar(*canvas, ui::ElementDef::at("Bar", {0.0f, -80.0f}, {200.0f, 20.0f}));
    strip->horizontalScrollbar = engine::Handle<ui::Scrollbar>(bar);
    for (int i = 0; i < 5; ++i) {
      ui::addImage(strip->content->gameObject(),
                   ui::ElementDef::at("Page" + std::to_string(i), {200.0f * i + 100.0f, 0.0f}, {200.0f, 100.0f},
                                      Vec2(0.0f, 0.5f)),
                   {});
    }
    frame();
  }
  float contentLeft() const { return strip->content->screenBox().rect().x; }

  ui::ScrollRect* strip = nullptr;
  ui::Scrollbar* bar = nullptr;
};

TEST_F(PageStrip, DraggingTheStripMovesItWithinItsEndsAndDrivesTheScrollbar) {
  EXPECT_FLOAT_EQ(contentLeft(), 380.0f);
  EXPECT_FLOAT_EQ(bar->size(), 0.2f);
  down(at({50.0f, 0.0f}));
  move(at({-150.0f, 10.0f}));  // one page to the left; vertical motion is ignored
  EXPECT_NEAR(contentLeft(), 180.0f, 1e-3f);
  EXPECT_NEAR(strip->normalizedPosition().x, 0.25f, 1e-5f);
  EXPECT_NEAR(bar->value(), 0.25f, 1e-5f);
  move(at({-2000.0f, 0.0f}));  // far past the last page: it stops there
  EXPECT_NEAR(bar->value(), 1.0f, 1e-5f);
  move(at({2000.0f, 0.0f}));   // and past the first
  EXPECT_NEAR(bar->value(), 0.0f, 1e-5f);
  up(at({2000.0f, 0.0f}));
}

TEST_F(PageStrip, SettingTheScrollbarMovesTheStrip) {
  // As the page swiper glides the scrollbar toward a page, every frame.
  bar->setValue(0.75f);
  EXPECT_NEAR(contentLeft(), 380.0f - 600.0f, 1e-3f);
  bar->setValue(0.0f);
  EXPECT_NEAR(contentLeft(), 380.0f, 1e-3f);
}

TEST_F(PageStrip, APressThatBecomesADragReleasesTheButtonUnderItWithoutAClick) {
  journalButton(strip->content->transform().child(0)->gameObject(), "Buy", {0.0f, 0.0f});
  down(at({0.0f, 0.0f}));
  move(at({-4.0f, 0.0f}));  // a little jitter is still a press
  EXPECT_EQ(journal.all(), "Buy:press");
  move(at({-60.0f, 0.0f}));
  EXPECT_EQ(journal.all(), "Buy:press Buy:release");
  EXPECT_TRUE(strip->isDragging());
  up(at({-60.0f, 0.0f}));
  EXPECT_EQ(journal.all(), "Buy:press Buy:release");
  EXPECT_NEAR(bar->value(), 60.0f / 800.0f, 1e-4f);  // the drag counts from where the press began
}

}  // namespace
