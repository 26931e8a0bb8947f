// Saved progress: reads from memory, and the end-of-frame commit to SQLite.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/object_json.hpp"
#include "backends/sqlite/sqlite_prefs.hpp"
#include "engine/prefs.hpp"
#include "game/progress/keys.hpp"
#include "game/progress/saved_progress.hpp"

namespace {

// A store holding every key the game uses: the 80 ownership keys and the rest.
void fillLikeTheGame(engine::Prefs& prefs) {
  for (progress::ItemKind kind : progress::kItemKinds) {
    for (int i = 0; i < progress::keyCount(kind); ++i) prefs.setInt(progress::ownershipKey(kind, i), i % 2);
  }
  progress::SavedProgress saved(prefs);
  saved.setCoinsCost(1234);
  saved.setCoinsInSingleGame(50);
  saved.setRunLost(false);
}

void BM_prefs_read_memory(benchmark::State& state) {
  engine::Prefs prefs;
  fillLikeTheGame(prefs);
  prefs.commit();
  for (auto _ : state) {
    benchmark::DoNotOptimize(prefs.getInt(progress::kCoinsInSingleGame));
    benchmark::DoNotOptimize(prefs.getString(progress::kLose));
  }
  state.SetItemsProcessed(state.iterations() * 2);
  state.counters["per_read"] =
      benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_prefs_read_memory);

// The end-of-frame commit of N writes to different keys, on a real file (WAL, synchronous=NORMAL).
void BM_prefs_commit(benchmark::State& state) {
  const auto writes = static_cast<int>(state.range(0));
  std::string folder = (std::filesystem::temp_directory_path() / "featherline-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    engine::Prefs prefs;
    engine::attachSqlitePrefs(prefs, folder, nullptr);
    fillLikeTheGame(prefs);
    prefs.commit();
    int32_t value = 0;
    for (auto _ : state) {
      ++value;
      for (int i = 0; i < writes; ++i) prefs.setInt("bench" + std::to_string(i), value);
      prefs.commit();
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_prefs_commit)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// A store of N keys, as a long-played or a hand-filled one could hold.
void fillWithKeys(engine::Prefs& prefs, int keys) {
  for (int i = 0; i < keys; ++i) prefs.setInt("key " + std::to_string(i), i);
}

// The script's "dump prefs": every key as one JSON line.
void BM_prefs_dump(benchmark::State& state) {
  engine::Prefs prefs;
  fillWithKeys(prefs, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(app::prefsJson(prefs).dump());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_prefs_dump)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// Opening a store of N keys at launch: the read-only checks (integrity, layout), the reading, the writing
// connection.
void BM_prefs_open(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "featherline-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    engine::Prefs prefs;
    engine::attachSqlitePrefs(prefs, folder, nullptr);
    fillWithKeys(prefs, static_cast<int>(state.range(0)));
    prefs.commit();
  }
  for (auto _ : state) {
    engine::Prefs prefs;
    engine::attachSqlitePrefs(prefs, folder, nullptr);
    benchmark::DoNotOptimize(prefs.getInt("key 1"));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_prefs_open)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
