/*
 * Looks up the three renderers again on their own objects at start and switches them on; after
 * that, entering a trigger with a matching tag hands one shared material to each renderer present.
 * Unassigned renderers and materials are skipped.
 */
#include "game/run/change.hpp"

#include "engine/collider.hpp"
#include "engine/game_object.hpp"
#include "game/vocab/tags.hpp"

namespace game {

namespace {
// The renderer on the object of `renderer`, switched on.
void takeOwn(Ref<engine::MeshRenderer>& renderer) {
  if (!renderer) return;
  renderer = renderer->gameObject().getComponent<engine::MeshRenderer>();
  // The lookup may have replaced the reference with an empty one, hence the second check.
  if (renderer) renderer->setEnabled(true);
}
}  // namespace

void change::start() {
  takeOwn(rend);
  takeOwn(secondRend);
  takeOwn(thirdRend);
}

void change::onTriggerEnter(engine::Collider& other) {
  const engine::GameObject& marker = other.gameObject();
  if (marker.compareTag(tags::kMebabae)) give(whiteMode);
  if (marker.compareTag(tags::kMehoney)) give(blackMode);
}

void change::give(const engine::MaterialRef& material) {
  if (!material) return;
  for (const Ref<engine::MeshRenderer>& renderer : {rend, secondRend, thirdRend}) {
    if (renderer) renderer->setSharedMaterial(material);
  }
}

}  // namespace game
