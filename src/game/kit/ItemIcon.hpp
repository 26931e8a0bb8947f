#pragma once
// Puts a cosmetic's painted icon on a card's image once it can be seen: only in runs that draw (a headless run
// shows nothing, so it paints nothing), only while the card is active (so the open tab comes first), and a few
// icons a frame, so that opening the shop never stalls a frame. The image stays clear until its icon is on.

#include <cstddef>

#include "engine/component.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/item_kinds.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class ItemIcon : public engine::Component {
 public:
  progress::ItemKind kind = progress::ItemKind::Skin;
  size_t index = 0;
  Ref<engine::ui::Image> image;

  void start() override;
  void update() override;
};

}  // namespace game
