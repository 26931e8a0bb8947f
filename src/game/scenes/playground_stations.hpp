#pragma once
// The playground's stations, each a name, a hint and a builder (see PlaygroundStations).
//   Glider   one finger lifts a glider that noses up and down with its climb and turns with the tilt, a bar
//            shows its vertical speed, and a cart rolls forward on one finger and back on two
//   Board    four buttons jump a block to four corners; tilting right pushes it right
//   Rover    the Horizontal and Vertical axes drive a rover, one unit a frame
//   Turbo    Left Shift boosts a craft along the camera's view with a trail, P and O move the camera, and arches
//            choose the trail's colour
//   Colours  fountains whose particles step through palettes
//   Hook     the pointer lights up crystals; pressing fires a grappling hook, and the gun turns toward it

#include "game/kit/PlaygroundStations.hpp"

namespace scenes::playground {

game::PlaygroundStation gliderStation();
game::PlaygroundStation boardStation();
game::PlaygroundStation roverStation();
game::PlaygroundStation turboStation();
game::PlaygroundStation coloursStation();
game::PlaygroundStation hookStation();

}  // namespace scenes::playground
