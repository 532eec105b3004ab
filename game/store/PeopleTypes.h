#pragma once

namespace game {

/// The checkout, customers, workers, fire and dirt, with their screens.
void RegisterPeopleTypes();

} // namespace game
