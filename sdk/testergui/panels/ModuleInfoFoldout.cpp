#include "sdk/testergui/panels/ModuleInfoFoldout.h"

#include "base/Log.h"
#include "engine/scene/Application.h"
#include "sdk/core/config/CoreModuleInfo.h"
#include "sdk/testergui/ElementFactoryExtensions.h"

namespace Halvern::ModuleInfo::TesterGUI {

void ModuleInfoFoldout::FillContent(Halvern::TesterGUI::IElementFactory& factory) {
    using Add = Halvern::TesterGUI::ElementFactoryExtensions;
    // The button copies the list as it stood when the panel was filled.
    auto clipboard = std::make_shared<std::string>("Core Module Versions:\n");
    Add::AddButton(factory, "Copy versions to clipboard", {[clipboard] {
                       engine::Application::SetClipboard(*clipboard);
                       base::LogInfo("Module versions Copied to clipboard:\n" + *clipboard);
                   }});
    for (const CoreModuleData& module : CoreModuleInfo::ModulesSorted()) {
        const std::string version = module.Version().ToString();
        std::string row = module.id + " " + version;
        *clipboard += module.displayName + " : " + version;
        // Only the beta stream goes without saying; a version without any stream still shows the separator.
        const NullableText stream = module.Stream();
        if (stream.value_or("") != "beta") {
            row += " / " + stream.value_or("");
            *clipboard += " / " + stream.value_or("") + "\n";
        } else {
            *clipboard += "\n";
        }
        Add::AddCopiableValue(factory, module.displayName, row);
    }
}

} // namespace Halvern::ModuleInfo::TesterGUI
