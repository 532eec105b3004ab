#pragma once

#include "sdk/core/services/CoreService.h"
#include "sdk/testergui/console/OutputPanel.h"

namespace Halvern::TesterGUI::Output {

/// Keeps the console for as long as the SDK's services run, so that it captures from their start, before anybody
/// opens the tester GUI.
class ConsoleCaptureService : public CoreService {
public:
    /// None before the service starts and after it stops.
    OutputPanel* Console() const { return console.get(); }

private:
    void OnInitialize() override;
    void OnDeinitialize() override;

    std::unique_ptr<OutputPanel> console;
};

} // namespace Halvern::TesterGUI::Output
