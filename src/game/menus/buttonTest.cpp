/*
 * Writes one fixed line to the debug log when called.
 */
#include "game/menus/buttonTest.hpp"

namespace game {

void buttonTest::WriteConsole() { debugLog("Button is work!"); }

}  // namespace game
