#include "sdk/core/localization/MessageDialogContent.h"

namespace Halvern::UI::PredefinedWindows {
namespace {

void MoveInto(Localization::LocalizedText& content, std::string& key, std::vector<std::string>& parameters) {
    if (!key.empty())
        content.localizedEntry = std::exchange(key, "");
    if (!parameters.empty())
        content.localizedTextParams.clear();
    for (const std::string& parameter : std::exchange(parameters, {}))
        content.localizedTextParams.emplace_back(parameter, false);
}

} // namespace

void MessageDialogContent::Validate() {
    MoveInto(titleContent, title, titleParams);
    MoveInto(textContent, text, textParams);
    if (buttons.empty())
        return;
    buttonsContent.assign(buttons.size(), {});
    buttonParams.resize(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i)
        MoveInto(buttonsContent[i], buttons[i], buttonParams[i]);
    buttons.clear();
    buttonParams.clear();
}

} // namespace Halvern::UI::PredefinedWindows
