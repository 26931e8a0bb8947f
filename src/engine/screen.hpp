#pragma once
// The screen as components and the UI see it: a drawing area in logical pixels and its orientation.
// Portrait is 540x960, landscape-left 960x540; setting the orientation reshapes the window.

#include "engine/service.hpp"

namespace engine {

enum class Orientation { Portrait, LandscapeLeft };

class Screen : public Service {
 public:
  static constexpr int kShortSide = 540;
  static constexpr int kLongSide = 960;

  // Logical size of the drawing area (the window's size in windowed runs; it may be resized).
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual Orientation orientation() const = 0;
  virtual void setOrientation(Orientation orientation) = 0;
};

// Headless: the logical size of the orientation, nothing to reshape.
class HeadlessScreen final : public Screen {
 public:
  explicit HeadlessScreen(Orientation orientation = Orientation::LandscapeLeft) : m_orientation(orientation) {}
  int width() const override { return m_orientation == Orientation::Portrait ? kShortSide : kLongSide; }
  int height() const override { return m_orientation == Orientation::Portrait ? kLongSide : kShortSide; }
  Orientation orientation() const override { return m_orientation; }
  void setOrientation(Orientation orientation) override { m_orientation = orientation; }

 private:
  Orientation m_orientation;
};

}  // namespace engine
