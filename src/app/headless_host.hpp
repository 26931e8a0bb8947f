#pragma once
// The host of headless runs: no window, no events, never suspended. It quits when `stop` becomes non-zero
// (set by a signal handler) so that an interrupted run still commits its progress.

#include <csignal>

#include "engine/host.hpp"

namespace app {

class HeadlessHost final : public engine::Host {
 public:
  explicit HeadlessHost(const volatile std::sig_atomic_t* stop = nullptr) : m_stop(stop) {}
  bool pumpEvents(engine::Engine&) override { return !(m_stop && *m_stop); }
  bool suspended() const override { return false; }
  void waitForEvents() override {}
  double now() override { return 0.0; }
  void present(engine::Engine&) override {}

 private:
  const volatile std::sig_atomic_t* m_stop;
};

}  // namespace app
