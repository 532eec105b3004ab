#include "sdk/testergui/console/ConsoleCaptureService.h"

#include "sdk/testergui/config/TesterGUIConfigNode.h"

namespace Halvern::TesterGUI::Output {

void ConsoleCaptureService::OnInitialize() {
    console = std::make_unique<OutputPanel>(Configuration::TesterGUIConfigNode::Read()->console);
    console->Setup();
}

void ConsoleCaptureService::OnDeinitialize() {
    // An open recording ends as it does when stopped by hand.
    console->StopRecordingLog();
    console->Teardown();
    console.reset();
}

} // namespace Halvern::TesterGUI::Output
