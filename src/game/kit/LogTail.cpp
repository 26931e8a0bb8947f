/*
 * Rebuilds the label's text from the log, but only when the log's end index has moved.
 */
#include "game/kit/LogTail.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/ui/graphic.hpp"

namespace game {

void LogTail::lateUpdate() {
  const engine::Log& log = engine().log();
  if (log.endIndex() == m_shownUpTo) return;  // nothing new
  m_shownUpTo = log.endIndex();
  auto* label = getComponent<engine::ui::Text>();
  if (!label) return;
  const uint64_t count = static_cast<uint64_t>(std::max(lines, 0));
  // With an end index of 10 and 3 lines it starts at 7. The inner min keeps the unsigned
  // subtraction from wrapping in a short log; the outer max skips lines before the first one held.
  const uint64_t from = std::max(log.firstIndex(), log.endIndex() - std::min(count, log.endIndex()));
  std::string text;
  for (uint64_t i = from; i < log.endIndex(); ++i) text += (text.empty() ? "" : "\n") + prefix + log.line(i);
  label->text = text;
}

}  // namespace game
