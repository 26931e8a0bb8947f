/*
 * Works out the chosen state afresh at each late update; a missing image or highlight sprite
 * counts as not chosen.
 */
#include "game/kit/WearLabel.hpp"

#include "engine/game_object.hpp"

namespace game {

void WearLabel::lateUpdate() {
  const bool chosen = image && chosenSprite && image->sprite == chosenSprite;
  if (label) label->text = chosen ? chosenText : plainText;
  if (check && check->activeSelf() != chosen) check->setActive(chosen);
}

}  // namespace game
