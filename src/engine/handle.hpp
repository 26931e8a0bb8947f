#pragma once
// Handles: references to objects and components that read as null once the target has been freed.
// A target derives from Tracked; a Handle<T> shares a small token with it that the target clears in its
// destructor. Reading a handle is two loads and no atomics; making the first handle allocates the token.

#include <memory>

#include "engine/assert.hpp"

namespace engine {

class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() {
    if (m_token) *m_token = nullptr;
  }

 private:
  template <class T>
  friend class Handle;
  const std::shared_ptr<Tracked*>& token() const {
    if (!m_token) m_token = std::make_shared<Tracked*>(const_cast<Tracked*>(this));
    return m_token;
  }
  mutable std::shared_ptr<Tracked*> m_token;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) {
    if (target) m_token = static_cast<const Tracked*>(target)->token();
  }
  Handle(T& target) : m_token(static_cast<const Tracked&>(target).token()) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  // Null when never set or when the target has been freed.
  T* get() const { return m_token && *m_token ? static_cast<T*>(*m_token) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const {
    T* target = get();
    ENGINE_ASSERT(target, "a null handle is dereferenced: test it first, it reads null once its target is freed");
    return *target;
  }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { m_token.reset(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator!=(const Handle& a, const Handle& b) { return a.get() != b.get(); }

 private:
  std::shared_ptr<Tracked*> m_token;
};

}  // namespace engine
