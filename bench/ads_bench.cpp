// The ad service's share of a frame: its step-4 dispatch while nothing is due, and while events are delivered.

#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "engine/scripted_ads.hpp"

namespace {

class Listener : public engine::Component {
 public:
  void loaded() { ++heard; }
  int heard = 0;
};

// A frame (time scale 0: no physics steps) with N idle ad objects held by the service and nothing due: what
// the ads cost a frame of play.
void BM_dispatch_ads_idle(benchmark::State& state) {
  engine::Engine engine;
  auto& ads = engine.install<engine::AdService>(std::make_unique<engine::ScriptedAds>(&engine.log()));
  std::vector<engine::Handle<engine::InterstitialAd>> held;
  for (int i = 0; i < state.range(0); ++i) held.push_back(ads.createInterstitial("idle"));
  engine.time().setTimeScale(0.0);
  for (auto _ : state) engine.runFrame(1.0 / 60);
}
BENCHMARK(BM_dispatch_ads_idle)->Arg(200);

// A frame in which N ads load and each loaded event reaches one bound handler; per_event is the frame divided
// by N. The requests are made between frames and not timed.
void BM_dispatch_ads_events(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  engine::Engine engine;
  auto scripted = std::make_unique<engine::ScriptedAds>(&engine.log());
  scripted->setLoadRule("*", {1.0, "", 0.0});
  auto& ads = engine.install<engine::AdService>(std::move(scripted));
  auto& listener = engine.createObject("Listener").addComponent<Listener>();
  std::vector<engine::Handle<engine::RewardedAd>> pool;
  for (int i = 0; i < count; ++i) {
    pool.push_back(ads.createRewardedAd("bench"));
    pool.back()->onAdLoaded.add(engine::bindAction(listener, &Listener::loaded));
  }
  engine.time().setTimeScale(0.0);
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& ad : pool) ad->loadAd();
    state.ResumeTiming();
    engine.runFrame(1.0 / 60);
  }
  state.counters["per_event"] = benchmark::Counter(static_cast<double>(count),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
  benchmark::DoNotOptimize(listener.heard);
}
BENCHMARK(BM_dispatch_ads_events)->Arg(100);

}  // namespace
