#pragma once
// Saved progress: 32-bit integers and strings under string keys, one value per key (a write of either kind
// replaces the other). Keys are compared whole, case included; the game's keys never hold a NUL byte. Reads
// come from memory. Writes take effect in memory at once and are handed to the backend in one batch when
// commit() runs: at the end of every frame, at a scene load, on suspension and at exit. Writes that the backend
// could not save stay pending in memory until a commit succeeds. Without a backend (headless tests) the store
// lives in memory only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Log;

using PrefValue = std::variant<int32_t, std::string>;

struct PrefEntry {
  std::string key;
  PrefValue value;
};

// Persistence behind Prefs. load() runs once, when the backend is attached.
class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;
  virtual std::vector<PrefEntry> load() = 0;
  // Writes every entry or none; on failure returns false and sets `error` to one line.
  virtual bool commit(const std::vector<PrefEntry>& writes, std::string& error) = 0;
  // False while the backend cannot save for now and has already said so (the next failing commit adds no line).
  virtual bool saving() const { return true; }
};

class Prefs {
 public:
  explicit Prefs(Log* log = nullptr) : m_log(log) {}
  // Loads every stored value from `backend`; later commits go to it.
  void attach(std::unique_ptr<PrefsBackend> backend);
  bool persistent() const { return m_backend != nullptr; }

  // A key never written, or holding the other kind, reads 0 or "".
  int32_t getInt(std::string_view key) const;
  std::string getString(std::string_view key) const;
  void setInt(std::string_view key, int32_t value);
  void setString(std::string_view key, std::string value);

  // Hands the writes since the last successful commit to the backend. A failed commit keeps them pending and
  // alerts once until a commit succeeds again; while commits fail, the tries are spaced out (after n failures
  // in a row, the next one comes 2^n commits later, at most kMaxRetrySpacing), so a full disk or a busy file
  // does not cost every frame.
  void commit();
  // Tries at once, whatever the spacing: on suspension.
  void commitNow();
  // The last try, at exit: what still cannot be saved is lost, and an alert says how much.
  void commitAtExit();
  size_t pendingWrites() const { return m_dirty.size(); }

  static constexpr int kMaxRetrySpacing = 64;

  // Every stored key in key order.
  void forEach(const std::function<void(const std::string&, const PrefValue&)>& visit) const;

 private:
  struct Slot {
    PrefValue value;
    bool dirty = false;
  };
  Slot& slot(std::string_view key);

  void tryCommit();

  Log* m_log;
  std::map<std::string, Slot, std::less<>> m_values;
  std::vector<const std::string*> m_dirty;  // keys of m_values (map nodes never move)
  std::unique_ptr<PrefsBackend> m_backend;
  bool m_failing = false;  // the failure was reported; a success says that it is over
  int m_failures = 0;      // failed tries in a row
  int m_wait = 0;          // commits to skip before the next try
};

}  // namespace engine
