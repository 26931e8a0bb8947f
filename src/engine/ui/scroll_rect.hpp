#pragma once
// A scroll view: a content rectangle (a strip of pages, a list) dragged inside the view's own rectangle by a
// pointer or a finger, and clipped to it. The content is kept covering the view. The normalized position runs
// from 0 (content's left / bottom edge at the view's) to 1 (right / top edge at the view's); scrollbars show it
// and drive it: dragging the content moves the scrollbars, setting a scrollbar's value moves the content.
// A press that starts on a button inside the view and then moves by kDragThreshold becomes a drag: the button
// is released without a click.

#include "engine/handle.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

class Scrollbar;

class ScrollRect : public Component {
 public:
  static constexpr float kDragThreshold = 8.0f;  // screen pixels before a press becomes a drag

  Handle<RectTransform> content;
  bool horizontal = true;
  bool vertical = false;
  Handle<Scrollbar> horizontalScrollbar;
  Handle<Scrollbar> verticalScrollbar;
  bool clipContent = true;

  Vec2 normalizedPosition() const;
  void setHorizontalNormalizedPosition(float value);
  void setVerticalNormalizedPosition(float value);
  bool isDragging() const { return m_dragging; }
  // The content's box in the view's own units.
  Box contentBox() const;

  // For the UI service: screen pixels, top-left origin.
  void beginDrag(Vec2 screen);
  void drag(Vec2 screen);
  void endDrag();

  // Links the scrollbars (set by the scene builder, possibly after the view was made) and shows the position.
  void onEnable() override;
  void start() override;

 private:
  void linkScrollbars();
  void updateScrollbars();
  // Moves the content by `delta` view units (the axes that scroll), kept covering the view.
  void moveContent(Vec2 delta);

  Vec2 m_last{0.0f};
  bool m_dragging = false;
  bool m_updatingScrollbars = false;
  Handle<Scrollbar> m_linkedHorizontal;
  Handle<Scrollbar> m_linkedVertical;
};

}  // namespace engine::ui
