#pragma once
// The accessibility panel of the settings: the size of text and buttons (100,
// 125 and 150 %, in turn), reduced motion and the left-handed run controls,
// each saved at once ("textSizeKey", "reduceMotionKey", "leftHandedKey") and
// shown on its button. A new size takes effect on the canvas it is handed at
// once; the runs read all three when they are built. At start the labels follow
// the saved settings.

#include <string>

#include "engine/component.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class AccessibilitySettings : public engine::Component {
 public:
  ObjectRef panel;  // shown by open, hidden by close
  Ref<engine::ui::Canvas> canvas;
  Ref<engine::ui::Text> sizeLabel;    // "100 %", "125 %" or "150 %"
  Ref<engine::ui::Text> motionLabel;  // "ON" or "OFF"
  Ref<engine::ui::Text> handLabel;    // "ON" or "OFF"

  void start() override;
  void open();
  void close();
  void nextTextSize();
  void switchReduceMotion();
  void switchLeftHanded();

  // The size that follows `percent` in the cycle.
  static int nextSize(int percent);
  static std::string sizeText(int percent);
  // The canvas zoom of a size: 1, 1.25 or 1.5.
  static float zoomOf(int percent);

 private:
  void show();
};

}  // namespace game
