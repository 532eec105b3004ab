#include "sdk/testergui/console/ConsoleCaptureService.h"

#include "sdk/core/Core.h"
#include "sdk/testergui/configuration/TesterGUIConfigNode.h"

namespace Halvern::TesterGUI::Output {

void ConsoleCaptureService::OnInitialize() {
    using Configuration::TesterGUIConfigNode;
    const auto node = Core::Config()->GetConfigNode<TesterGUIConfigNode>(TesterGUIConfigNode::ConfigKey);
    console = std::make_unique<OutputPanel>(node->console);
    console->Setup();
}

void ConsoleCaptureService::OnDeinitialize() {
    // An open recording ends as it does when stopped by hand.
    console->StopRecordingLog();
    console->Teardown();
    console.reset();
}

} // namespace Halvern::TesterGUI::Output
