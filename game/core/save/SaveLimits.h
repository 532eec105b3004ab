#pragma once

#include "engine/storage/RecordDatabase.h"

namespace game {

/// The span within which play keeps a number of the save.
struct SaveLimit {
    std::int64_t lowest;
    std::int64_t highest;
};

/// The limit of the value or record field of that name, or none: the numbers that size a loop, an allocation or a sum.
const SaveLimit* FindSaveLimit(std::string_view name);

/// Brings every number of a save that has a limit into it, so that no count from a file can make the game loop for
/// ever or overflow. Each value that was out is logged as an error that names the source (the file or the cloud copy)
/// and the place, and reads as the nearest end. Gives how many were out.
int BoundSavedNumbers(engine::RecordDatabase& save, std::string_view source);

} // namespace game
