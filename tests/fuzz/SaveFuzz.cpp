// The save database, as the game reads its files and the cloud copy.
#include "engine/storage/RecordDatabase.h"
#include "game/core/Enums.h"
#include "game/core/save/SaveLimits.h"
#include "game/core/save/SaveRecords.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::RecordDatabase::RegisterValueTypes();
    game::RegisterEnums();
    game::RegisterSaveRecords();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::RecordDatabase database;
    try {
        database.Import(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const base::FormatError&) {
        return 0; // Malformed input is expected; anything else escaping is a fault.
    }
    // The game bounds what it loads; once bounded, nothing is out any more.
    game::BoundSavedNumbers(database, "fuzz");
    if (game::BoundSavedNumbers(database, "fuzz") != 0)
        std::abort();
    // Whatever was read can be saved, and the save reads back the same.
    const std::string saved = database.Export();
    engine::RecordDatabase again;
    again.Import(saved);
    if (again.Export() != saved)
        std::abort();
    return 0;
}
