#pragma once
// Shows the newest lines of the debug log on the label of its object, after every update of the frame, each
// after `prefix` (nothing until something is logged).

#include <cstdint>
#include <string>

#include "engine/component.hpp"

namespace game {

class LogTail : public engine::Component {
 public:
  int lines = 1;
  std::string prefix;

  void lateUpdate() override;

 private:
  uint64_t m_shownUpTo = 0;
};

}  // namespace game
