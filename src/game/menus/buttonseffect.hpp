#pragma once
// The pressed look of the settings and shop buttons: each press shrinks the button to 0.8 of its current
// size and each release grows it back by the same factor.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class buttonseffect : public engine::Component {
 public:
  ObjectRef settingButtonTransform;
  ObjectRef storeButtonTransform;

  void SettingButtonDown();
  void SettingButtonUp();
  void StoreButtonDown();
  void StoreButtonUp();
};

}  // namespace game
