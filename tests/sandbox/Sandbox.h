#pragma once

namespace test {

/// Loads scenes/Sandbox from the tests' assets: every part of the engine in one room, and nothing of the game.
/// What happens in it is logged, for tests that can only watch from outside.
void LoadSandbox();

} // namespace test
