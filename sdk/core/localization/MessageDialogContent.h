#pragma once

#include "sdk/core/localization/LocalizedText.h"

namespace Halvern::UI::PredefinedWindows {

struct MessageDialogContent {
    using Texts = std::vector<std::string>;

    static void Describe(base::TypeBuilder<MessageDialogContent>& type);

    /// Moves the older plain fields into the localised ones.
    void Validate();

    Localization::LocalizedText titleContent;
    Localization::LocalizedText textContent;
    std::vector<Localization::LocalizedText> buttonsContent;
    int buttonToPressWhenHiding = 0;

    // The older form: keys, with raw parameters.
    std::string title;
    Texts titleParams;
    std::string text;
    Texts textParams;
    Texts buttons;
    std::vector<Texts> buttonParams;
};

} // namespace Halvern::UI::PredefinedWindows

namespace Halvern::UI::DefinedWindows {

/// The namespace's former name, kept for old data.
struct MessageDialogContent : PredefinedWindows::MessageDialogContent {};

} // namespace Halvern::UI::DefinedWindows
