#pragma once

#include "sdk/core/Core.h"
#include "sdk/testergui/TesterGUIService.h"
#include "sdk/testergui/console/OutputPanel.h"

namespace Halvern::TesterGUI {

/// The console that the tester GUI service made when it started.
inline Output::OutputPanel& TheConsole() {
    const Ref<ITesterGUIService> service = Core::GetService<ITesterGUIService>();
    auto* console = dynamic_cast<Output::OutputPanel*>(service.As<TesterGUIService>()->Console().get());
    if (!console)
        throw std::logic_error("the tester GUI has no console");
    return *console;
}

} // namespace Halvern::TesterGUI
