#include "game/kit/PickupPop.hpp"

#include "engine/camera.hpp"
#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/vocab/tags.hpp"

namespace game {

void PickupPop::onCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject) return;
  // The pickup may be gone already (its own trigger removes it in the same step); its pose still reads.
  const engine::Vec3 where = collision.gameObject->transform().position();
  if (collision.tag() == tags::kCoin) pop(coinPop, where);
  if (collision.tag() == tags::kMoney) pop(moneyPop, where);
}

void PickupPop::pop(const TemplateRef& label, engine::Vec3 where) {
  const engine::Camera* camera = engine::Camera::main(engine());
  if (!label || !popParent || !camera) return;
  const engine::Vec3 seen = camera->worldToScreenPoint(where);
  if (seen.z <= 0) return;  // behind the camera: nothing to show it at
  engine::GameObject* copy = engine().spawn(label, *popParent);
  auto* rect = copy ? copy->getComponent<engine::ui::RectTransform>() : nullptr;
  if (!rect) return;
  const engine::Vec2 screen = rect->screenToWorld({seen.x, seen.y - lift});
  copy->transform().setPosition({screen.x, screen.y, copy->transform().position().z});
}

}  // namespace game
