#pragma once

namespace game {

void RegisterHudTypes();

} // namespace game
