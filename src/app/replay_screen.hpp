#pragma once
// The screen of a recorded run and of its replay. A recording notes the size the screen has after each turn
// (a window reshapes to the new orientation, scaled to fit its display); a replay reports the recorded sizes
// instead of its own, so that the UI is laid out, and pointers land, exactly as they did.

#include <functional>
#include <memory>
#include <optional>

#include "app/replay_file.hpp"
#include "engine/screen.hpp"

namespace app {

class RecordingScreen final : public engine::Screen {
 public:
  // `turned` hears the size after every setOrientation.
  RecordingScreen(std::unique_ptr<engine::Screen> inner, std::function<void(ScreenSize)> turned)
      : m_inner(std::move(inner)), m_turned(std::move(turned)) {}
  int width() const override { return m_inner->width(); }
  int height() const override { return m_inner->height(); }
  ScreenSize size() const { return {width(), height()}; }
  engine::Orientation orientation() const override { return m_inner->orientation(); }
  void setOrientation(engine::Orientation orientation) override;

 private:
  std::unique_ptr<engine::Screen> m_inner;
  std::function<void(ScreenSize)> m_turned;
};

class ReplayScreen final : public engine::Screen {
 public:
  // `nextTurn` gives the recorded size after each setOrientation; nothing keeps the size as it is.
  ReplayScreen(std::unique_ptr<engine::Screen> inner, ScreenSize size,
               std::function<std::optional<ScreenSize>()> nextTurn)
      : m_inner(std::move(inner)),
        m_size(size),
        m_orientation(m_inner->orientation()),
        m_nextTurn(std::move(nextTurn)) {}
  int width() const override { return m_size.width; }
  int height() const override { return m_size.height; }
  engine::Orientation orientation() const override { return m_orientation; }
  // The real screen (a window) turns too, so that a replay is seen the right way round.
  void setOrientation(engine::Orientation orientation) override;
  void setSize(ScreenSize size) { m_size = size; }

 private:
  std::unique_ptr<engine::Screen> m_inner;
  ScreenSize m_size;
  engine::Orientation m_orientation;
  std::function<std::optional<ScreenSize>()> m_nextTurn;
};

}  // namespace app
