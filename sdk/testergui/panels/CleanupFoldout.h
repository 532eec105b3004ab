#pragma once

#include "base/Ref.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::TesterGUI {

/// Wipes the app's files or preferences, crashes or quits it, or starts the SDK afresh.
class CleanupFoldout : public base::Tracked, public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Cleanup"; }
    void FillContent(IElementFactory& factory) override;

    /// Stops the SDK and starts it again, once the current frame's work is done.
    static void ReinitializeCore();
};

} // namespace Halvern::TesterGUI
