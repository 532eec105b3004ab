#pragma once

namespace game {

void RegisterComputerTypes();

} // namespace game
