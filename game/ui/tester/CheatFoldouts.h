#pragma once

#include "sdk/core/Vocabulary.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

// The game's own panels of the tester GUI. Each button reaches the manager that it names through its instance and
// only logs when that manager does not exist yet.
namespace Halvern::TesterGUI::ORBKIT {

/// Money, premium currency, experience, the time of day, the clock's speed and a few dialogs.
class SimpleCheatsFoldout : public base::Tracked, public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Simple Cheats"; }
    void FillContent(IElementFactory& factory) override;

    /// The key of the clock's speed factor that these cheats set. It outlives any one panel, so that a panel made
    /// after the SDK restarts replaces the earlier panel's factor instead of multiplying it.
    static const void* TimeScaleKey();
};

class GiftBoxCheatsFoldout : public base::Tracked, public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Gift Box Cheats"; }
    void FillContent(IElementFactory& factory) override;
};

/// Wipes the player's progress: the save files, the cloud copy and the preferences. The running game keeps its state
/// but saves nothing more until it is started again.
class ClearSaveData : public base::Tracked, public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Clear Save Data"; }
    void FillContent(IElementFactory& factory) override;
    static void Clear();
};

/// The in-game advertising placements.
class GadsmeFoldout : public base::Tracked, public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Gadsme"; }
    void FillContent(IElementFactory& factory) override;
};

} // namespace Halvern::TesterGUI::ORBKIT

namespace Halvern::Facebook {

/// Logs in and out of the social network and sends it a test event.
class FacebookSDKFoldout : public base::Tracked, public TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "Facebook SDK"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;
};

} // namespace Halvern::Facebook
