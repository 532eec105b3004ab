/*
 * Registers the game's tester panels with the SDK's type registry as implementations of
 * ITesterGUIFoldout.
 */
#include "game/ui/tester/CheatFoldouts.h"
#include "sdk/core/types/ModuleTypes.h"

namespace game {

void RegisterTesterTypes() {
    using namespace Halvern;
    using TesterGUI::ITesterGUIFoldout;
    const ModuleTypes types("Game");
    // Each string is the C++ name with dots for the double colons, so renaming or moving a class
    // means changing both. A new panel needs its own entry here.
    types.Class<TesterGUI::ORBKIT::SimpleCheatsFoldout, ITesterGUIFoldout>(
        "Halvern.TesterGUI.ORBKIT.SimpleCheatsFoldout");
    types.Class<TesterGUI::ORBKIT::GiftBoxCheatsFoldout, ITesterGUIFoldout>(
        "Halvern.TesterGUI.ORBKIT.GiftBoxCheatsFoldout");
    types.Class<TesterGUI::ORBKIT::ClearSaveData, ITesterGUIFoldout>("Halvern.TesterGUI.ORBKIT.ClearSaveData");
    types.Class<TesterGUI::ORBKIT::GadsmeFoldout, ITesterGUIFoldout>("Halvern.TesterGUI.ORBKIT.GadsmeFoldout");
    types.Class<Facebook::FacebookSDKFoldout, ITesterGUIFoldout>("Halvern.Facebook.FacebookSDKFoldout");
}

} // namespace game
