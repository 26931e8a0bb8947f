// The bot player: it plays through the player's own controls, each policy plays a seeded run from the
// command line, a careful bot outlives one that does nothing, and bad bot options are refused.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "app/bot_player.hpp"
#include "engine/input.hpp"
#include "game/scenes/scene_list.hpp"
#include "support/headless_engine.hpp"
#include "support/program_run.hpp"
#include "support/temp_dir.hpp"

using testing_support::ProgramRun;
using testing_support::runProgram;
using testing_support::TempDir;

namespace {

float playerY(engine::Engine& engine) { return engine.findFirstWithTag("Player")->transform().position().y; }

// The idle bot gives the baseline: without control the player falls to the ground, so a player
// found near height 0 in the second half was held there by the middle bot's input.
TEST(BotPlayer, FliesThroughTheFlyButtonAndATiltNotByMovingThePlayer) {
  auto engine = testing_support::makeHeadlessEngine(5);
  scenes::registerScenes(engine->scenes());
  engine->loadSceneNow("secondMode");
  app::BotPlayer idle(*engine, app::BotPolicy::Idle);
  // 180 frames of 1/60 s are three seconds of play. The bot acts before each frame so that the
  // frame already reads the input it fed.
  for (int frame = 0; frame < 180; ++frame) {
    idle.beforeFrame();
    engine->runFrame(1.0 / 60);
  }
  EXPECT_LT(playerY(*engine), -10.5f);  // resting on the ground

  // Loading the scene again keeps the second bot from starting with the player the idle one left
  // on the ground.
  engine->loadSceneNow("secondMode");
  app::BotPlayer middle(*engine, app::BotPolicy::Middle);
  const auto& input = engine->service<engine::Input>();
  bool fingerOnFly = false;
  for (int frame = 0; frame < 240; ++frame) {
    middle.beforeFrame();
    // Stays true once set: the bot may lift its finger again, so one frame with the finger down is
    // enough.
    fingerOnFly = fingerOnFly || input.pointers().count(engine::Input::kFirstFinger) > 0;
    engine->runFrame(1.0 / 60);
  }
  EXPECT_TRUE(fingerOnFly);
  EXPECT_NEAR(playerY(*engine), 0.0f, 2.0f);  // held in the middle by the fly button against gravity
}

TEST(BotPlayer, CarefulPicksAPlaceClearOfTheObstacleAhead) {
  app::BotWorld world;
  world.player = {0, 0, 0};
  // A block right ahead, 1.5 s away, covering the middle of the corridor.
  world.obstacles.push_back({{0, 0}, {4, 4}, 0, 30, 0.5f, false});
  app::BotPlanner planner(app::BotPolicy::Careful);
  const app::BotDecision decision = planner.decide(world);
  // The target is only where the bot steers, so the check uses the place the player is predicted
  // to have reached after 1.5 s, when the block arrives.
  const engine::Vec2 there = app::predictedPosition(world, decision.target, 1.5f);
  EXPECT_GT(app::clearance(world.obstacles[0], there), world.abilities.radius);
}

// The policies share the seed and the 1500 frames but each has its own data folder, so no run
// starts from progress another one saved and the reports can be compared.
TEST(BotRuns, EveryPolicyPlaysASeededRunAndCarefulOutlivesIdle) {
  TempDir dir;
  std::map<std::string, nlohmann::json> reports;
  for (const char* policy : {"idle", "middle", "careful", "greedy"}) {
    const std::string report = dir.file(std::string(policy) + ".json");
    const ProgramRun run = runProgram({"--headless", "--bot", policy, "--seed", "10", "--frames", "1500", "--data-dir",
                                       dir.file(policy), "--bot-report", report});
    ASSERT_EQ(run.status, 0) << policy << ": " << run.err;
    EXPECT_EQ(run.out.rfind(std::string("bot ") + policy + ": ", 0), 0u) << run.out;
    std::ifstream file(report);
    reports[policy] = nlohmann::json::parse(file);
    EXPECT_EQ(reports[policy]["policy"], policy);
    EXPECT_FALSE(reports[policy]["samples"].empty());
  }
  // Twenty-five seconds: the bot that does nothing has lost, the careful one flies on untouched.
  EXPECT_TRUE(reports["idle"]["lost"].get<bool>());
  // An exact count that holds for seed 10; another seed or a change to how a run is built can
  // alter it.
  EXPECT_EQ(reports["idle"]["hits"], 5);
  EXPECT_FALSE(reports["careful"]["lost"].get<bool>());
  EXPECT_GT(reports["careful"]["seconds"].get<double>(), reports["idle"]["seconds"].get<double>() + 5);
  EXPECT_GT(reports["greedy"]["coins"].get<int>(), reports["careful"]["coins"].get<int>());
  EXPECT_GE(reports["careful"]["shortest_warning"].get<double>(), 1.2);
}

TEST(BotRuns, BadBotOptionsAreRefusedWithAReason) {
  TempDir dir;
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--bot", "dance"}, "--bot takes idle|middle|careful|greedy, not \"dance\""},
      {{"--bot", "careful", "--scene", "startMenu"}, "--bot plays a run (--scene secondMode or thirdMode)"},
      {{"--bot-report", dir.file("r.json")}, "--bot-report requires --bot"},
  };
  for (const Case& c : cases) {
    // Five frames keep the run short should a bad option be accepted; the case's own arguments
    // follow these shared ones.
    std::vector<std::string> args = {"--headless", "--frames", "5", "--data-dir", dir.file("data")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProgramRun run = runProgram(args);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
