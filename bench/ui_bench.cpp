// The UI service's share of a frame: a shop-sized canvas (pages of buy and select buttons with labels),
// laid out, pressed and drawn every frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/draw2d.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_builder.hpp"
#include "engine/ui/ui_system.hpp"

namespace {

namespace ui = engine::ui;

// Counts the calls, so the drawing work is not optimised away; a renderer would queue them.
class CountingDraw2D final : public engine::Draw2D {
 public:
  void image(const engine::ImageDraw&) override { ++calls; }
  void text(const engine::TextDraw&) override { ++calls; }
  engine::Vec2 measureText(std::string_view, float size, bool) override { return {size, size}; }
  void pushClip(const engine::Rect&) override { ++calls; }
  void popClip() override { ++calls; }
  int64_t calls = 0;
};

// `count` buttons with labels in a grid on a full-screen panel, as the shop shows its items.
struct ShopCanvas {
  engine::Engine engine;
  int clicks = 0;
  explicit ShopCanvas(int count) {
    engine.install<engine::Screen>(std::make_unique<engine::HeadlessScreen>());
    engine.install<engine::Input>(std::make_unique<engine::Input>());
    engine.install<ui::UiSystem>(std::make_unique<ui::UiSystem>());
    engine::GameObject& canvas = ui::addCanvas(engine);
    ui::Image& panel = ui::addImage(canvas, ui::ElementDef::fill("Page", 10.0f), {0.1f, 0.1f, 0.2f, 1.0f});
    for (int i = 0; i < count; ++i) {
      const engine::Vec2 at(-440.0f + 40.0f * static_cast<float>(i % 23), 240.0f - 25.0f * static_cast<float>(i / 23));
      ui::Button& button = ui::addButton(panel.gameObject(), ui::ElementDef::at("Buy" + std::to_string(i), at,
                                                                                {36.0f, 22.0f}), "100");
      button.onClick.add([this] { ++clicks; });
    }
    engine.runFrame(1.0 / 60.0);
  }
};

// A frame in which one finger taps a button (down in one frame, up in the next, alternately): the hit tests
// and the dispatch of step 4, with the layout kept up to date.
void BM_dispatch_ui_tap(benchmark::State& state) {
  ShopCanvas shop(static_cast<int>(state.range(0)));
  engine::Input& input = shop.engine.service<engine::Input>();
  const engine::Vec2 onFirstButton(480.0f - 440.0f, 270.0f - 240.0f);
  bool down = false;
  for (auto _ : state) {
    down = !down;
    if (down) {
      input.pointerDown(engine::Input::kFirstFinger, onFirstButton);
    } else {
      input.pointerUp(engine::Input::kFirstFinger, onFirstButton);
    }
    shop.engine.runFrame(1.0 / 60.0);
  }
  benchmark::DoNotOptimize(shop.clicks);
}
BENCHMARK(BM_dispatch_ui_tap)->Arg(50)->Arg(200);

// Drawing the canvas: every button's image and label through Draw2D (the renderer's own cost not included).
void BM_frame_ui_draw(benchmark::State& state) {
  ShopCanvas shop(static_cast<int>(state.range(0)));
  auto& service = shop.engine.service<ui::UiSystem>();
  CountingDraw2D draw;
  for (auto _ : state) service.drawOverlay(draw);
  benchmark::DoNotOptimize(draw.calls);
  state.counters["draws"] = static_cast<double>(draw.calls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_frame_ui_draw)->Arg(50)->Arg(200);

}  // namespace
