// From process start to the first frame on screen, in a window (the X server of ./scripts/bench, which has
// served GL before, as a desktop's has): the real program is launched per scene with `--frames 2` and a data
// folder kept between launches (a returning player), and the start-up line it writes to its log gives the
// time from the start of the game's own code to the first frame shown, phase by phase (`*_ms` counters).
// `BM_startup/program` is what comes before that: starting the program and loading its libraries (measured as
// a whole run of `--help`). The wall time of each benchmark is the whole launch, exit included.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the game with `arguments`, its output thrown away; the exit status or -1.
int launch(const std::vector<std::string>& arguments) {
  std::vector<std::string> words{FEATHERLINE_BINARY};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The phases of the last start-up line in the log, and their sum ("first_frame_shown"), in milliseconds.
std::map<std::string, double> lastStartup(const std::filesystem::path& log) {
  std::ifstream in(log);
  std::string line, last;
  while (std::getline(in, line)) {
    if (line.rfind("Startup: ", 0) == 0) last = line;
  }
  std::map<std::string, double> phases;
  std::smatch match;
  if (std::regex_search(last, match, std::regex("after ([0-9]+) ms"))) phases["first_frame_shown"] = std::stod(match[1]);
  const size_t open = last.find('(');
  if (open == std::string::npos) return phases;
  const std::string list = last.substr(open + 1);
  const std::regex phase("([a-z][a-z ]*) ([0-9]+) ms");
  for (std::sregex_iterator it(list.begin(), list.end(), phase), end; it != end; ++it) {
    std::string name = (*it)[1];
    for (char& c : name) c = c == ' ' ? '_' : c;
    phases[name] = std::stod((*it)[2]);
  }
  return phases;
}

void BM_startup(benchmark::State& state, const char* scene) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / (std::string("featherline-startup-bench-") + scene);
  std::filesystem::remove_all(data);
  // The first launch makes the save and the log; the measured ones find them, as a player's launches do.
  launch({"--scene", scene, "--frames", "2", "--data-dir", data.string()});
  std::map<std::string, double> sums;
  int64_t launches = 0;
  for (auto _ : state) {
    if (launch({"--scene", scene, "--frames", "2", "--data-dir", data.string()}) != 0) {
      state.SkipWithError("the game did not run (is there a display?)");
      break;
    }
    state.PauseTiming();
    for (const auto& [name, ms] : lastStartup(data / "log.txt")) sums[name] += ms;
    ++launches;
    state.ResumeTiming();
  }
  for (const auto& [name, ms] : sums) state.counters[name + "_ms"] = ms / static_cast<double>(launches);
  std::filesystem::remove_all(data);
}
BENCHMARK_CAPTURE(BM_startup, tutorial, "tutorial")->Name("BM_startup/tutorial")->Iterations(3)->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_startup, secondMode, "secondMode")->Name("BM_startup/secondMode")->Iterations(3)
    ->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_startup, shopScene, "shopScene")->Name("BM_startup/shopScene")->Iterations(3)->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_startup_program(benchmark::State& state) {
  for (auto _ : state) {
    if (launch({"--help"}) != 0) state.SkipWithError("the game did not start");
  }
}
BENCHMARK(BM_startup_program)->Name("BM_startup/program")->Iterations(10)->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
