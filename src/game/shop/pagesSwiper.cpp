#include "game/shop/pagesSwiper.hpp"

#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/ui/scrollbar.hpp"

namespace game {

namespace {

constexpr float kRate = 0.1f;  // per frame, not per second
constexpr float kCurrentScale = 1.5f;
constexpr float kOtherScale = 0.5f;

void growTowards(engine::Transform& page, float target) {
  const engine::Vec3 s = page.localScale();
  // Pages are flat: the depth of the scale is 0.
  page.setLocalScale({s.x + kRate * (target - s.x), s.y + kRate * (target - s.y), 0.0f});
}

}  // namespace

void pagesSwiper::update() {
  engine::Transform& strip = transform();
  const size_t n = strip.children().size();
  if (n == 0) return;
  // With one page the spacing is infinite and every window is empty (its position is NaN): nothing happens.
  const float d = 1.0f / static_cast<float>(n - 1);
  pos.assign(n, 0.0f);
  for (size_t i = 0; i < n; ++i) pos[i] = d * static_cast<float>(i);
  const float h = d / 2.0f;
  auto inWindow = [&](size_t i) { return scrollPos > pos[i] - h && scrollPos < pos[i] + h; };

  auto* bar = scrollBar ? scrollBar->getComponent<engine::ui::Scrollbar>() : nullptr;
  const auto* input = engine().findService<engine::Input>();
  if (input && input->pointerHeld()) {
    if (bar) scrollPos = bar->value();
  } else if (bar) {
    for (size_t i = 0; i < n; ++i) {
      if (inWindow(i)) bar->setValue(bar->value() + kRate * (pos[i] - bar->value()));
    }
  }

  bool anyCurrent = false;
  for (size_t i = 0; i < n; ++i) anyCurrent = anyCurrent || inWindow(i);
  if (!anyCurrent) return;  // on the border between two windows nothing changes scale
  for (size_t i = 0; i < n; ++i) growTowards(*strip.children()[i], inWindow(i) ? kCurrentScale : kOtherScale);
}

}  // namespace game
