#pragma once

#include <string_view>

namespace app {

constexpr std::string_view MainScene = "scenes/Supermarket";
constexpr std::string_view ProductName = "Supermarket";

/// Wires the stand-ins in and registers every type, after the engine has started and before a scene is loaded.
/// The game, the drive tool and the whole-game tests all begin here.
void Wire();

/// Wire, then the main scene.
void Boot();

} // namespace app
