#pragma once
// The built-in demo, played when the game runs without a display and without a script or a frame limit:
// an automation script embedded in the program, narrated on standard output, with its screenshots in the
// data folder.

#include <iosfwd>
#include <string>

#include "app/script.hpp"

namespace app {

class ScriptDriver;

// The demo's script; screenshots go to `folder`.
Script demoScript(const std::string& folder);
// Makes the driver say what the demo does ("opening the gallery", "screenshot written to ...").
void narrateDemo(ScriptDriver& driver, std::ostream& out);

}  // namespace app
