#pragma once

#include "engine/ui/Widget.h"
#include "sdk/core/services/CoreService.h"
#include "sdk/testergui/launcher/CornerTracker.h"

namespace Halvern::TesterGUI::Launcher {

/// Opens the tester GUI when one touch, or one drag of the mouse, visits the configured corners in order.
class TesterGUILauncherService : public CoreService {
public:
    void ShowTesterGUI();
    void HideTesterGUI();
    void ToggleTesterGUI();
    const CornerTracker& Tracker() const { return tracker; }

private:
    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnCoreReady();
    void OnFrame();
    Routine RecalculateCorners();

    CornerTracker tracker;
    bool tracking = false;
    int orientation = 0; ///< Zero until the first frame, so that one computes the corners.
    int shownWidth = 0;
    int shownHeight = 0;
};

/// Opens the tester GUI when its button is clicked. It shows only in development runs, since it gives every tester
/// tool, money cheats included, whatever the configuration says.
class OpenTesterGUIButton : public engine::Component {
public:
    static void Describe(base::TypeBuilder<OpenTesterGUIButton>& type);

    void OnButtonClick();
    void OnCreated() override;
    void OnStarted() override;

private:
    bool openOnStart = false;
};

} // namespace Halvern::TesterGUI::Launcher
