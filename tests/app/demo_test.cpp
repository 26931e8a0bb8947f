// The built-in demo's flow, played headless: every object it presses exists and every scene it expects comes,
// also when an earlier demo has seen the tutorial.

#include <gtest/gtest.h>

#include <sstream>

#include "app/demo.hpp"
#include "app/headless_host.hpp"
#include "app/main_loop.hpp"
#include "app/options.hpp"
#include "app/script_driver.hpp"
#include "app/services.hpp"
#include "engine/engine.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/scenes/scene_list.hpp"
#include "support/temp_dir.hpp"

namespace {

TEST(Demo, PlaysFromTheTutorialThroughALostRunToTheShop) {
  testing_support::TempDir dir;
  engine::Engine engine(4);
  app::installHeadlessServices(engine, app::Options{});
  scenes::registerScenes(engine.scenes());
  progress::SavedProgress(engine.prefs()).setHasSeenTutorial();  // as after an earlier demo
  std::ostringstream out, err;
  app::ScriptDriver driver(app::demoScript(dir.path().string()), engine, out, err);
  app::narrateDemo(driver, out);
  int shots = 0;
  driver.setHandler<app::verbs::Screenshot>([&shots](const app::verbs::Screenshot&, app::ScriptDriver&) {
    ++shots;  // headless: nothing is drawn, the flow is what is checked here
    return app::CommandResult::done();
  });
  ASSERT_EQ(driver.validate(), 0) << err.str();
  engine.loadSceneNow(engine.scenes().names().front());
  app::HeadlessHost host;
  app::LoopSettings settings;
  settings.fixedFrameTime = 1.0 / 60;
  EXPECT_EQ(app::runMainLoop(engine, host, settings, &driver), 0) << err.str();
  EXPECT_EQ(engine.sceneName(), "shopScene");
  EXPECT_GE(shots, 8);
  EXPECT_NE(out.str().find("demo: pressing SkipButton"), std::string::npos);
}

}  // namespace
