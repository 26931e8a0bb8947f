#include "game/run/losing.hpp"

#include "engine/engine.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/vocab/tags.hpp"

namespace game {

namespace {
void show(const Ref<engine::ui::Text>& label, int32_t value) {
  if (label) label->text = std::to_string(value);
}
}  // namespace

void losing::update() {
  progress::SavedProgress saved(prefs());
  if (saved.runLost()) Losing();
  show(coinsText, saved.coinsInSingleGame());
  show(moneyText, saved.moneyInSingleGame());
}

void losing::Losing() {
  progress::SavedProgress saved(prefs());
  // Pays only what is new, so the frames that follow a loss credit nothing more.
  saved.creditTalliesToBalances();
  show(endMenuScore, saved.score());
  show(coinsText, saved.coinsInSingleGame());
  show(moneyText, saved.moneyInSingleGame());
  if (losingPanel) losingPanel->setActive(true);
  for (const ObjectRef& member : unAcitveMe) {
    for (engine::GameObject* doomed : engine().findWithTag(tags::kDestroyWhenLosing)) engine().destroy(doomed);
    // The height freeze joins the body's own constraints: a character whose rotation came free would pitch
    // over once a continue lets it fly again.
    if (rb) rb->setConstraints(rb->constraints() | engine::RigidbodyConstraints::FreezePositionY);
    if (ps) ps->startLifetime = 0.0001f;
    if (member) member->setActive(false);
  }
}

}  // namespace game
