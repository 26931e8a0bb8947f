// The kill campaign: the real game plays a script that writes every frame and prints the saved state after
// each one; copies of that run are killed with SIGKILL at random moments. After every kill the store
// passes its integrity check and holds exactly the state of one ended frame of an unkilled reference run, no
// older than the last frame the killed run printed. FEATHERLINE_KILL_RUNS sets how many runs (40 unless set).

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>

#include <nlohmann/json.hpp>

#include "backends/sqlite/sqlite_prefs.hpp"
#include "support/store_files.hpp"
#include "support/temp_dir.hpp"

using namespace testing_support;

namespace {

using State = std::map<std::string, engine::PrefValue>;

constexpr int kFrames = 300;
constexpr int kKeysPerFrame = 20;

// Each frame writes a batch of keys (one commit of 20 rows at its end, where most of its time goes) and prints
// every saved value once it has ended. The scene is the empty one: the store is what is under test, and a
// light frame gives many kills per second.
std::string campaignScript() {
  std::string script = "dump prefs\n";
  for (int frame = 1; frame <= kFrames; ++frame) {
    for (int key = 0; key < kKeysPerFrame; ++key) {
      script += "prefs set \"Campaign " + std::to_string(key) + "\" int " + std::to_string(frame * 100 + key) + "\n";
    }
    script += "prefs set \"Campaign note\" str \"frame " + std::to_string(frame) + " " +
              std::string(static_cast<size_t>(frame % 97), 'n') + "\"\n";
    script += "frames 1\ndump prefs\n";
  }
  return script;
}

State stateOf(const std::string& line) {
  State state;
  const auto json = nlohmann::json::parse(line);
  for (const auto& [key, value] : json.items()) {
    if (value.is_number_integer()) {
      state[key] = value.get<int32_t>();
    } else {
      state[key] = value.get<std::string>();
    }
  }
  return state;
}

struct GameProcess {
  pid_t pid = -1;
  int output = -1;  // the child's standard output
  std::string text;
  size_t lines() const { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }
  // Reads what the child printed; false at its end.
  bool readSome() {
    char buffer[8192];
    const ssize_t n = read(output, buffer, sizeof buffer);
    if (n <= 0) return false;
    text.append(buffer, static_cast<size_t>(n));
    return true;
  }
};

GameProcess startGame(const std::string& script, const std::string& dataDir) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  GameProcess run;
  run.pid = fork();
  if (run.pid == 0) {
    dup2(channel[1], STDOUT_FILENO);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDERR_FILENO);
    close(channel[0]);
    execl(FEATHERLINE_BINARY, FEATHERLINE_BINARY, "--headless", "--seed", "11", "--scene", "empty", "--data-dir",
          dataDir.c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(channel[1]);
  run.output = channel[0];
  return run;
}

int waitFor(GameProcess& run) {
  int status = 0;
  waitpid(run.pid, &status, 0);
  close(run.output);
  return status;
}

TEST(KillCampaign, AKilledGameLeavesTheStateOfAnEndedFrameNoOlderThanTheLastItReported) {
  const char* wanted = std::getenv("FEATHERLINE_KILL_RUNS");
  const int runs = wanted ? std::atoi(wanted) : 40;
  TempDir dir;
  const std::string script = dir.file("campaign.script");
  std::ofstream(script) << campaignScript();

  // The reference: the whole run, unkilled; its lines are the states of every ended frame.
  std::vector<State> states;
  {
    TempDir data;
    GameProcess reference = startGame(script, data.path().string());
    while (reference.readSome()) {
    }
    const int status = waitFor(reference);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reference run ended with " << status;
    std::istringstream lines(reference.text);
    for (std::string line; std::getline(lines, line);) states.push_back(stateOf(line));
    ASSERT_EQ(states.size(), static_cast<size_t>(kFrames + 1));
    EXPECT_EQ(storedRows(data.file(engine::kPrefsFileName)), states.back());
  }

  std::mt19937 random(20240611);
  int atLastReported = 0, later = 0, beforeTheStore = 0, ended = 0;
  for (int attempt = 0; attempt < runs; ++attempt) {
    SCOPED_TRACE("kill " + std::to_string(attempt + 1));
    TempDir data;
    GameProcess run = startGame(script, data.path().string());
    // A random frame, then a random part of a frame's time: the kill lands in any phase, a commit included.
    const size_t killAfter = std::uniform_int_distribution<size_t>(0, states.size())(random);
    const auto spin = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(random));
    while (run.lines() < killAfter && run.readSome()) {
    }
    for (const auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < spin;) {
    }
    kill(run.pid, SIGKILL);
    while (run.readSome()) {
    }
    waitFor(run);
    const size_t reported = run.lines();
    if (reported == states.size()) {
      ++ended;  // it ended before the kill
      continue;
    }

    const std::string store = data.file(engine::kPrefsFileName);
    if (!std::filesystem::exists(store)) {
      EXPECT_EQ(reported, 0u) << "no store after " << reported << " reported frames";
      ++beforeTheStore;
      continue;
    }
    EXPECT_EQ(integrityOf(store), "ok");
    const State saved = storedRows(store);
    const size_t oldest = reported == 0 ? 0 : reported - 1;
    bool found = false;
    for (size_t k = oldest; k < states.size() && !found; ++k) {
      if (states[k] != saved) continue;
      found = true;
      (k == oldest ? atLastReported : later) += 1;
    }
    EXPECT_TRUE(found) << "the store holds no state of an ended frame from frame " << oldest << " on";
  }
  std::cout << runs << " runs: killed holding the last frame they reported " << atLastReported
            << ", holding a later frame " << later << ", before the store was made " << beforeTheStore
            << "; ended before the kill " << ended << "\n";
}

}  // namespace
