#pragma once
// ads UNIT|* load ok|fail "MSG" [after S] and ads UNIT|* view watch|close|fail "MSG": the rules of the scripted ad
// service (the emulator of every run).

#include "app/script_command.hpp"

namespace engine {
class Engine;
}

namespace app {

class ScriptDriver;
struct CommandResult;

bool hasScriptedAds(engine::Engine& engine);

CommandResult handle(const verbs::Ads& args, ScriptDriver& driver);

}  // namespace app
