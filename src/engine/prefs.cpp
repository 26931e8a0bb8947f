/*
 * Holds the saved values in a map and tracks which keys await saving. A setter goes through
 * slot(), which marks the key dirty and queues it once; commit() later sends the queued values to
 * the backend as one batch. With a backend, only success empties the queue, so after a failure the
 * same keys go out again with their newest values.
 */
#include "engine/prefs.hpp"

#include <algorithm>

#include "engine/assert.hpp"
#include "engine/log.hpp"

namespace engine {

void Prefs::attach(std::unique_ptr<PrefsBackend> backend) {
  m_backend = std::move(backend);
  if (!m_backend) return;
  for (PrefEntry& entry : m_backend->load()) {
    m_values[entry.key] = Slot{std::move(entry.value), false};
  }
  // A backend that has already reported trouble starts the store as failing, which keeps
  // tryCommit() from raising a second alert for it.
  m_failing = !m_backend->saving();
}

int32_t Prefs::getInt(std::string_view key) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return 0;
  const int32_t* value = std::get_if<int32_t>(&it->second.value);
  return value ? *value : 0;
}

std::string Prefs::getString(std::string_view key) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return {};
  const std::string* value = std::get_if<std::string>(&it->second.value);
  return value ? *value : std::string();
}

Prefs::Slot& Prefs::slot(std::string_view key) {
  ENGINE_ASSERT(key.find('\0') == std::string_view::npos, "a saved key never holds a NUL byte");
  auto it = m_values.find(key);
  if (it == m_values.end()) it = m_values.emplace(std::string(key), Slot{}).first;
  // The flag keeps a key in m_dirty once however often it is written, so a batch holds just its
  // last value.
  if (!it->second.dirty) {
    it->second.dirty = true;
    m_dirty.push_back(&it->first);
  }
  return it->second;
}

void Prefs::setInt(std::string_view key, int32_t value) { slot(key).value = value; }

void Prefs::setString(std::string_view key, std::string value) { slot(key).value = std::move(value); }

void Prefs::commit() {
  if (m_dirty.empty()) return;
  // Only commits with something pending count the wait down.
  if (m_wait > 0) {
    --m_wait;
    return;
  }
  tryCommit();
}

void Prefs::commitNow() {
  if (!m_dirty.empty()) tryCommit();
}

void Prefs::commitAtExit() {
  commitNow();
  if (!m_dirty.empty() && m_log) {
    m_log->alert("Saving progress failed at exit; the last " + std::to_string(m_dirty.size()) +
                 " changed values are lost");
  }
}

void Prefs::tryCommit() {
  if (!m_backend) {
    for (const std::string* key : m_dirty) m_values.find(*key)->second.dirty = false;
    m_dirty.clear();
    return;
  }
  std::vector<PrefEntry> batch;
  batch.reserve(m_dirty.size());
  for (const std::string* key : m_dirty) batch.push_back({*key, m_values.find(*key)->second.value});
  std::string error;
  if (!m_backend->commit(batch, error)) {
    if (!m_failing && m_log) {
      m_log->alert("Saving progress failed (" + error + "); the game keeps the changes and tries again");
    }
    m_failing = true;
    ++m_failures;
    // The first failure gives 2 - 1 = 1 commit to skip, the second 3, the sixth and later ones 64
    // - 1 = 63; the inner min keeps the shift from overflowing.
    m_wait = std::min(1 << std::min(m_failures, 6), kMaxRetrySpacing) - 1;
    return;
  }
  if (m_failing && m_log) m_log->alert("Saving progress works again; nothing was lost");
  m_failing = false;
  m_failures = 0;
  m_wait = 0;
  for (const std::string* key : m_dirty) m_values.find(*key)->second.dirty = false;
  m_dirty.clear();
}

void Prefs::forEach(const std::function<void(const std::string&, const PrefValue&)>& visit) const {
  for (const auto& [key, slot] : m_values) visit(key, slot.value);
}

}  // namespace engine
