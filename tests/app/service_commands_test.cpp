// The automation commands that the UI and input services serve, and what a script is told when it uses them
// wrongly, run through the whole program on the UI gallery.

#include <gtest/gtest.h>

#include <fstream>

#include "support/program_run.hpp"
#include "support/temp_dir.hpp"

using testing_support::ProgramRun;
using testing_support::runProgram;
using testing_support::TempDir;

namespace {

ProgramRun runGallery(const TempDir& dir, const std::string& text) {
  const std::string path = dir.file("ui.script");
  { std::ofstream(path) << "scene uiGallery\n" << text; }
  return runProgram({"--headless", "--seed", "1", "--data-dir", dir.file("data"), "--script", path});
}

TEST(ServiceCommands, MisusedCommandsSayWhatIsWrongWithTheirLine) {
  struct Case {
    const char* script;
    // 1 when the scene does not meet what the command expects, 2 when the command cannot apply as
    // written, such as an unknown key or an object without the needed component.
    int status;
    std::string message;
  };
  const Case cases[] = {
      {"press DisabledButton\n", 1, ":2: expected \"DisabledButton\" to be active and interactable, got not interactable"},
      {"press ResumeButton\n", 1, ":2: expected \"ResumeButton\" to be active and interactable, got inactive"},
      {"press ClickCount\n", 2, ":2: \"ClickCount\" has no Button (components: RectTransform, Text)"},
      {"expect text ClickCount \"Clicks: 9\"\n", 1, ":2: expected text \"ClickCount\" \"Clicks: 9\", got \"Clicks: 0\""},
      {"expect text ClickButton \"Click me\"\n", 2,
       ":2: \"ClickButton\" has no Text (components: RectTransform, Image, Button)"},
      {"key Hyper down\n", 2, ":2: unknown key \"Hyper\" (keys: Space, Escape, Return"},
      {"axis Jump 1\n", 2, ":2: unknown axis \"Jump\" (axes: Horizontal, Vertical)"},
      {"touches 40\n", 2, ":2: touches takes 0 to 15 fingers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    TempDir dir;
    const ProgramRun run = runGallery(dir, c.script);
    EXPECT_EQ(run.status, c.status);
    // rfind from position 0 can match only at the start, so stderr must open with the script's
    // path and this message, while the text after it is free: the key list is cut off after
    // Return.
    EXPECT_EQ(run.err.rfind(dir.file("ui.script") + c.message, 0), 0u) << run.err;
  }
}

TEST(ServiceCommands, DumpShowsTheTextOfALabel) {
  TempDir dir;
  const ProgramRun run = runGallery(dir, "press ClickButton\ndump ClickCount\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"components\":[\"RectTransform\",\"Text\"],\"text\":\"Clicks: 1\""), std::string::npos)
      << run.out;
}

}  // namespace
