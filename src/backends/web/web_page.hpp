#pragma once
// The page around the game in a browser build: what the engine asks of it and reads from it. The page's own script
// (web/page) keeps the canvas in the scene's shape, turns the device's motion into a tilt reading, copies the data
// folder to the browser's storage and opens links; these calls reach it through `Module`. Compiled only in the browser
// build (emscripten).

#include <optional>
#include <string>

#include "engine/math.hpp"
#include "engine/screen.hpp"

namespace engine::web {

// The device's tilt as the game reads acceleration (in g, x positive with the right edge down), or nothing while the
// page has no reading (a desktop browser, or no permission yet).
std::optional<Vec3> pageTilt();

// Asks the page to copy the data folder to the browser's storage; the page does it at most once a second and again when
// it is hidden or closed.
void requestPersist();

// Shapes the canvas for `orientation`: the largest box of that shape the page holds, letterboxed, with a card that asks
// to turn the phone while it is held the other way.
void showOrientation(Orientation orientation);

// Hands an https address to the page, which opens it in a new tab when the finger or button that asked for it lifts
// (browsers open tabs only from such a gesture).
void openInNewTab(const std::string& url);

// Tells the page that the first frame is on screen: the loading bar goes away.
void firstFrameShown();

}  // namespace engine::web
