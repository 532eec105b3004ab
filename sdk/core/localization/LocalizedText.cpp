/*
 * Turns a key or a raw text, with its parameters, into the final string and keeps that until it is
 * marked dirty. The setters change an entry and call MarkDirty, which announces the change and
 * computes at once unless a batch edit is open; EndBatchEdit then catches up. Value computes on
 * demand, and UpdateValue is the one place that stores a result. The classes and their obsolete
 * counterparts are registered here too.
 */
#include "sdk/core/localization/LocalizedText.h"

#include "sdk/core/Core.h"
#include "sdk/core/contracts/ILocalizationService.h"
#include "sdk/core/localization/LabelContent.h"
#include "sdk/core/localization/MessageDialogContent.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/types/ModuleTypes.h"

namespace Halvern::Localization {

void LocalizedEntry::Describe(base::TypeBuilder<LocalizedEntry>& type) {
    // JsonUtility names and finds members by these strings, so changing one would cut the field
    // off from JSON written with it.
    type.Field("isValueLocalizedStringKey", &LocalizedEntry::isValueLocalizedStringKey)
        .Field("localizedStringKey", &LocalizedEntry::localizedStringKey)
        .Field("rawString", &LocalizedEntry::rawString);
}

void LocalizedEntry::Set(std::string value, bool isKey) {
    isValueLocalizedStringKey = isKey;
    (isKey ? localizedStringKey : rawString) = std::move(value);
}

std::string LocalizedEntry::GetTranslatedString() const {
    const auto service = Core::Localization();
    // A key for which the service has no string gives an empty text. A raw text passes through
    // without the service being asked.
    return service && isValueLocalizedStringKey ? service->TryGetString(localizedStringKey).value_or("") : Source();
}

void LocalizedText::Describe(base::TypeBuilder<LocalizedText>& type) {
    type.Field("localizedEntry", &LocalizedText::localizedEntry)
        .Field("localizedTextParams", &LocalizedText::localizedTextParams);
}

const std::string& LocalizedText::Value() {
    // Only the flag is tested, so a dirty text is computed here even while a batch edit is open.
    if (isDirty)
        UpdateValue();
    return value;
}

std::vector<std::string> LocalizedText::Parameters() const {
    std::vector<std::string> texts;
    std::ranges::transform(localizedTextParams, std::back_inserter(texts), &LocalizedEntry::GetTranslatedString);
    return texts;
}

void LocalizedText::SetLocalizedStringKey(const NullableText& key) {
    if (!key)
        Log::Warning("Setting null reference as a key. Make sure this was intended!");
    // Null does no more than warn: it is stored as an empty key, and the text still counts as
    // changed.
    localizedEntry.Set(key.value_or(""), true);
    MarkDirty();
}

void LocalizedText::SetRawString(const NullableText& text) {
    if (!text)
        Log::Warning("Setting null reference as a text. Make sure this was intended!");
    localizedEntry.Set(text.value_or(""), false);
    MarkDirty();
}

void LocalizedText::SetLocalizedStringParameter(int index, std::string key) {
    SetParameterValue(index, std::move(key), true);
    MarkDirty();
}

void LocalizedText::SetRawStringParameter(int index, std::string text) {
    SetParameterValue(index, std::move(text), false);
    MarkDirty();
}

void LocalizedText::SetParameterValue(int index, std::string text, bool isKey) {
    if (index < 0)
        return Exceptions::Throw(base::ArgumentError("Index has to be greater than 0"));
    // The list grows but never shrinks. Index 2 on an empty list gives three entries, of which the
    // first two are defaults, that is, empty keys.
    localizedTextParams.resize(std::max<std::size_t>(localizedTextParams.size(), index + 1));
    localizedTextParams[index].Set(std::move(text), isKey);
}

void LocalizedText::EndBatchEdit() {
    // The release comes first, because the test below must see the lock without this batch. If
    // nothing is dirty by then, no update or event follows.
    batchEdit.Release();
    if (isDirty && batchEdit.IsUnlocked())
        UpdateValue();
}

void LocalizedText::MarkDirty() {
    isDirty = true;
    // Handlers run before MarkDirty computes the new value, so ToString still gives them the
    // former one. Outside a batch every marked change computes again, which is why several changes
    // belong between BeginBatchEdit and EndBatchEdit.
    BecameDirty();
    if (batchEdit.IsUnlocked())
        UpdateValue();
}

void LocalizedText::UpdateValue() {
    value = Compute();
    // The flag is cleared before the event, so that a handler calling Value gets the stored text
    // instead of starting another update.
    isDirty = false;
    ValueUpdated();
}

std::string LocalizedText::Compute() const {
    const auto service = Core::Localization();
    const std::string& source = localizedEntry.Source();
    const bool isKey = localizedEntry.isValueLocalizedStringKey;
    // Without a service the source is returned as it stands, with its placeholders unfilled.
    if (!service)
        return source;
    // Without parameters nothing is formatted, so braces in a raw text survive. Otherwise the
    // parameters are translated first and then filled in: "Wave {0}" with the raw parameter "3"
    // gives "Wave 3".
    if (const std::vector<std::string> parameters = Parameters(); !parameters.empty()) {
        try {
            return isKey ? service->GetStringFormat(source, parameters)
                         : base::Format(source, {parameters.begin(), parameters.end()});
        } catch (const base::FormatError& error) {
            // After logging, control falls through to the unformatted text below, so a format
            // error does not reach whoever asked for the value.
            Log::ErrorFormat(
                "Incorrect parameters count ({0}) in LocalizedText using localized string key \"{1}\". {2}",
                parameters.size(), localizedEntry.localizedStringKey, error.what());
        }
    }
    return isKey ? service->GetString(source) : source;
}

void RegisterLocalizationTypes() {
    const ModuleTypes types("Core");
    types.Class<LocalizedEntry>("Halvern.Localization.LocalizedEntry");
    types.Class<LocalizedText>("Halvern.Localization.LocalizedText");
    types.Class<UI::PredefinedWindows::MessageDialogContent>("Halvern.UI.PredefinedWindows.MessageDialogContent");
    // The former classes keep type names of their own, with the current class as base and an
    // ObsoleteAttribute that names the replacement.
    types.Class<UI::LabelText, LocalizedEntry>(
        "Halvern.UI.LabelText",
        ObsoleteAttribute{"Halvern.UI.LabelText is obsolete. Use Halvern.Localization.LocalizedEntry instead."});
    types.Class<UI::LabelContent, LocalizedText>(
        "Halvern.UI.LabelContent",
        ObsoleteAttribute{"Halvern.UI.LabelContent is obsolete. Use Halvern.Localization.LocalizedText instead."});
    types.Class<UI::DefinedWindows::MessageDialogContent, UI::PredefinedWindows::MessageDialogContent>(
        "Halvern.UI.DefinedWindows.MessageDialogContent",
        ObsoleteAttribute{"Halvern.UI.DefinedWindows.MessageDialogContent is obsolete and will be removed in the "
                          "future. Use Halvern.UI.PredefinedWindows.MessageDialogContent instead (namespace name "
                          "change)."});
}

} // namespace Halvern::Localization
