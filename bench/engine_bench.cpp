// The cost of the frame loop itself: dispatching update to components, and a frame with nothing in it.

#include <benchmark/benchmark.h>

#include "engine/engine.hpp"

namespace {

class Ticker : public engine::Component {
 public:
  void update() override { ++ticks; }
  int ticks = 0;
};

// Update dispatch: one frame of N components that only have update (time scale 0, so no physics steps).
// per_component is the whole frame divided by N: what each extra component costs per frame.
void BM_dispatch_update(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  engine::Engine engine;
  for (int i = 0; i < count; ++i) engine.createObject("ticker").addComponent<Ticker>();
  engine.time().setTimeScale(0.0);
  engine.runFrame(1.0 / 60);  // starts run and the lists drop the hooks Ticker lacks
  for (auto _ : state) engine.runFrame(1.0 / 60);
  state.counters["per_component"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                                benchmark::Counter::kInvert);
}
BENCHMARK(BM_dispatch_update)->Arg(1000)->Arg(10000);

// A frame of the loop with no components at all: the fixed cost of a frame (one physics step included).
void BM_frame_empty_loop(benchmark::State& state) {
  engine::Engine engine;
  for (auto _ : state) engine.runFrame(0.02);
}
BENCHMARK(BM_frame_empty_loop);

}  // namespace
