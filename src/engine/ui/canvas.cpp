/*
 * Fits a root object to the screen and registers it with the UI service while enabled. The fit
 * runs first, so the service receives a canvas with a current scale and size.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/screen.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine::ui {

void Canvas::refresh() {
  Vec2 screen(static_cast<float>(Screen::kLongSide), static_cast<float>(Screen::kShortSide));
  Vec2 logical = screen;
  if (const Screen* device = engine().findService<Screen>()) {
    screen = Vec2(static_cast<float>(device->width()), static_cast<float>(device->height()));
    const bool portrait = device->orientation() == Orientation::Portrait;
    logical = portrait ? Vec2(Screen::kShortSide, Screen::kLongSide) : Vec2(Screen::kLongSide, Screen::kShortSide);
  }
  // Both reference sides must be positive, since each becomes a divisor below.
  const Vec2 reference = referenceSize.x > 0.0f && referenceSize.y > 0.0f ? referenceSize : logical;
  m_screen = Vec2(std::max(screen.x, 1.0f), std::max(screen.y, 1.0f));
  // The smaller ratio keeps the whole reference area visible: 960x540 on a 1920x1080 screen gives
  // 2, and zoom 1.5 makes it 3.
  m_scale = std::min(m_screen.x / reference.x, m_screen.y / reference.y);
  if (!(m_scale > 0.0f)) m_scale = 1.0f;
  if (zoom > 0.0f) m_scale *= zoom;

  Transform& root = transform();
  root.setLocalPosition({m_screen.x * 0.5f, m_screen.y * 0.5f, 0.0f});
  root.setLocalRotation(kIdentity);
  root.setLocalScale({m_scale, m_scale, 1.0f});
  RectTransform* rect = getComponent<RectTransform>();
  if (!rect) rect = &gameObject().addComponent<RectTransform>();
  // size() divides m_screen by m_scale, so both must be final here.
  rect->setSizeDelta(size());
}

void Canvas::onEnable() {
  refresh();
  if (UiSystem* ui = engine().findService<UiSystem>()) ui->addCanvas(*this);
}

void Canvas::onDisable() {
  if (UiSystem* ui = engine().findService<UiSystem>()) ui->removeCanvas(*this);
}

}  // namespace engine::ui
