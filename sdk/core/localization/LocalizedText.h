#pragma once

#include "sdk/core/utility/Semaphore.h"

namespace Halvern::Localization {

/// Either a key of the localisation service or a text as it stands.
struct LocalizedEntry {
    static void Describe(base::TypeBuilder<LocalizedEntry>& type);

    LocalizedEntry() = default;
    LocalizedEntry(std::string value, bool isKey = true) { Set(std::move(value), isKey); }

    /// The other of the two texts is kept.
    void Set(std::string value, bool isKey);
    /// The key or the text.
    const std::string& Source() const { return isValueLocalizedStringKey ? localizedStringKey : rawString; }
    /// Without a service a key stands for itself.
    std::string GetTranslatedString() const;

    // The fields' former names, for code written against them.
    [[deprecated("Use isValueLocalizedStringKey.")]] bool IsLocaleKey() const { return isValueLocalizedStringKey; }
    [[deprecated("Use isValueLocalizedStringKey.")]] void SetIsLocaleKey(bool value) {
        isValueLocalizedStringKey = value;
    }
    [[deprecated("Use localizedStringKey.")]] const std::string& LocaleKey() const { return localizedStringKey; }
    [[deprecated("Use localizedStringKey.")]] void SetLocaleKey(std::string value) {
        localizedStringKey = std::move(value);
    }

    bool isValueLocalizedStringKey = true;
    std::string localizedStringKey;
    std::string rawString;
};

/// An entry with parameters, whose value is kept until something changes. Its owner marks it dirty when the language
/// does.
class LocalizedText {
public:
    static void Describe(base::TypeBuilder<LocalizedText>& type);

    LocalizedText() = default;
    LocalizedText(LocalizedEntry entry, std::vector<LocalizedEntry> parameters = {})
        : localizedEntry(std::move(entry)), localizedTextParams(std::move(parameters)) {}

    const std::string& Value();
    /// The kept value, even when it is dirty.
    const std::string& ToString() const { return value; }
    std::vector<std::string> Parameters() const;

    void SetLocalizedStringKey(const NullableText& key);
    void SetRawString(const NullableText& text);
    void SetLocalizedStringParameter(int index, std::string key);
    [[deprecated("Use SetLocalizedStringKey.")]] void SetLocaleKey(const NullableText& key) {
        SetLocalizedStringKey(key);
    }
    [[deprecated("Use SetLocalizedStringParameter.")]] void SetLocaleKeyParameter(int index, std::string key) {
        SetLocalizedStringParameter(index, std::move(key));
    }
    void SetRawStringParameter(int index, std::string text);
    /// Lengthens the list as needed, and does not mark the text dirty.
    void SetParameterValue(int index, std::string text, bool isKey);

    /// Between these the value is not computed again.
    void BeginBatchEdit() { batchEdit.Raise(); }
    void EndBatchEdit();
    void MarkDirty();

    Event<> BecameDirty;
    Event<> ValueUpdated;

    LocalizedEntry localizedEntry;
    std::vector<LocalizedEntry> localizedTextParams;

private:
    void UpdateValue();
    std::string Compute() const;

    bool isDirty = true;
    Semaphore batchEdit;
    std::string value;
};

void RegisterLocalizationTypes();

} // namespace Halvern::Localization
