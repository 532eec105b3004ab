/*
 * Describes a dialog's texts to the type system and carries the older plain fields over into the
 * localised ones. Validate passes each old key and its parameters to MoveInto, which empties them
 * as it goes, so a second call finds nothing left to move.
 */
#include "sdk/core/localization/MessageDialogContent.h"

#include "base/types/TypeBuilder.h"
#include "sdk/core/json/JsonAttributes.h"

namespace Halvern::UI::PredefinedWindows {
namespace {

void MoveInto(Localization::LocalizedText& content, std::string& key, std::vector<std::string>& parameters) {
    // The old string becomes a key, as LocalizedEntry's constructor assumes by default, while old
    // parameters become raw texts. An empty key or list leaves its counterpart in the content
    // untouched.
    if (!key.empty())
        content.localizedEntry = std::exchange(key, "");
    if (!parameters.empty())
        content.localizedTextParams.clear();
    for (const std::string& parameter : std::exchange(parameters, {}))
        content.localizedTextParams.emplace_back(parameter, false);
}

} // namespace

void MessageDialogContent::Describe(base::TypeBuilder<MessageDialogContent>& type) {
    // The older fields are still described, so that old data can fill them, but are marked as
    // hidden.
    const HideInInspector hidden;
    type.Field("titleContent", &MessageDialogContent::titleContent)
        .Field("textContent", &MessageDialogContent::textContent)
        .Field("buttonsContent", &MessageDialogContent::buttonsContent)
        .Field("buttonToPressWhenHiding", &MessageDialogContent::buttonToPressWhenHiding)
        .Field("title", &MessageDialogContent::title, hidden)
        .Field("titleParams", &MessageDialogContent::titleParams, hidden)
        .Field("text", &MessageDialogContent::text, hidden)
        .Field("textParams", &MessageDialogContent::textParams, hidden)
        .Field("buttons", &MessageDialogContent::buttons, hidden)
        .Field("buttonParams", &MessageDialogContent::buttonParams, hidden);
}

void MessageDialogContent::Validate() {
    MoveInto(titleContent, title, titleParams);
    MoveInto(textContent, text, textParams);
    if (buttons.empty())
        return;
    buttonsContent.assign(buttons.size(), {});
    // Gives every button a parameter list to index: with three buttons and one list, the last two
    // get empty ones.
    buttonParams.resize(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i)
        MoveInto(buttonsContent[i], buttons[i], buttonParams[i]);
    // MoveInto empties the strings but not the vector. Left in place, they would pass the check
    // above on the next call and reset buttonsContent.
    buttons.clear();
    buttonParams.clear();
}

} // namespace Halvern::UI::PredefinedWindows
