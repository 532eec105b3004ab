/*
 * Runs the registration functions of the game's areas in a fixed order, the core types first. They
 * are declared by hand here, so a new area needs both a declaration and a call.
 */
#include "game/GameTypes.h"

namespace game {

// Each stands beside the classes that it registers.
void RegisterCoreTypes();
void RegisterInteractionTypes();
void RegisterStockTypes();
void RegisterPeopleTypes();
void RegisterHudTypes();
void RegisterComputerTypes();
void RegisterTutorialTypes();
void RegisterAdaptersTypes();
void RegisterTesterTypes();

void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterInteractionTypes();
    RegisterStockTypes();
    RegisterPeopleTypes();
    RegisterHudTypes();
    RegisterComputerTypes();
    RegisterTutorialTypes();
    RegisterAdaptersTypes();
    RegisterTesterTypes();
}

} // namespace game
