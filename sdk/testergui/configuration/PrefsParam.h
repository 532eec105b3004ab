/*
 * Keeps single tester settings in the engine's preferences as text, in two forms that share no
 * keys because their prefixes differ. PrefsParam loads its value once in the constructor, answers
 * from memory afterwards and writes through on a change. PrefsParamPrefs goes back to the store on
 * every read and writes on every set. Both save before they raise onChanged, so a handler finds
 * the new value in the object as well as in the store.
 */
#pragma once

#include "base/Log.h"
#include "base/text/Numbers.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/Vocabulary.h"

namespace Halvern::TesterGUI::Configuration {

/// A tester setting that outlives the run, under "TesterGuiPrefs_" + its key in the preferences. The store is read
/// once, when the parameter is made, and written at once on every change; reading the value costs nothing. A text
/// parameter tells no text (none) from an empty one.
template <class T>
class PrefsParam {
public:
    static constexpr const char* KeyPrefix = "TesterGuiPrefs_";

    explicit PrefsParam(const std::string& prefsKey) : PrefsParam(prefsKey, T{}) {}
    // The default only fills the held value and is not written to the store, so HasValue stays
    // false until the first save. A key "zoomFrom" is stored as "TesterGuiPrefs_zoomFrom".
    PrefsParam(const std::string& prefsKey, T defaultValue)
        : key(KeyPrefix + prefsKey), lastValue(std::move(defaultValue)) {
        if (!engine::Preferences::Has(key))
            return;
        try {
            // The assignment happens only after ReadValue has returned, so a text that throws
            // leaves the default in place. During construction the call reaches this class's
            // ReadValue, not an override in a derived class.
            lastValue = ReadValue();
        } catch (const std::exception& error) {
            base::LogError("[TesterGUI:PrefsParam] Failed to parse stored value for key {}={} with exception '{}'. "
                           "This issue should be transient - will dissapear when new values are serialized",
                           key, engine::Preferences::GetString(key), error.what());
        }
    }
    virtual ~PrefsParam() = default;

    /// Raised after a changed value was saved.
    Event<> onChanged;

    const T& Value() const { return lastValue; }
    /// Writes only a value that differs from the one held.
    void SetValue(const T& value) {
        if (IsSame(value))
            return;
        // Saving comes before the event because handlers may read Value() or the store.
        SaveValue(value);
        onChanged();
    }
    bool HasValue() const { return engine::Preferences::Has(key); }
    const std::string& Key() const { return key; }

    virtual void SaveValue(const T& newValue) {
        lastValue = newValue;
        engine::Preferences::SetString(key, ToText(newValue));
        engine::Preferences::Save();
    }
    virtual T ReadValue() const { return FromText(engine::Preferences::GetString(key)); }
    // Adds the prefix to whatever it is given, so pass the bare key; Key() already returns the
    // prefixed one.
    virtual std::string GetKey(const std::string& incomingKey) const { return KeyPrefix + incomingKey; }

private:
    bool IsSame(const T& value) const {
        if constexpr (std::same_as<T, NullableText>)
            return lastValue.has_value() && lastValue == value;
        else
            return lastValue == value;
    }
    static std::string ToText(const T& value) {
        // None is written as empty text. A none value therefore comes back only while the key is
        // absent; once the key exists, reading gives a text, possibly empty.
        if constexpr (std::same_as<T, NullableText>)
            return value.value_or("");
        else
            return base::ToText(value);
    }
    static T FromText(const std::string& text) {
        if constexpr (std::same_as<T, NullableText>) {
            return text;
        } else {
            const auto parsed = [&] {
                if constexpr (std::same_as<T, bool>)
                    return base::ParseBool(text);
                else
                    return base::ParseFloat(text);
            }();
            // Thrown rather than replaced by a default here, so that the caller can tell a bad
            // text from a stored false or 0.
            if (!parsed)
                throw base::FormatError(
                    fmt::format("\"{}\" is not a {}", text, std::same_as<T, bool> ? "bool" : "number"));
            return *parsed;
        }
    }

    std::string key;
    T lastValue;
};

using BoolParam = PrefsParam<bool>;
using FloatParam = PrefsParam<float>;
using StringParam = PrefsParam<NullableText>;

/// The older form, under "PrefsParam_" + its key, which reads the store on every use and logs each read and write.
template <class T>
class PrefsParamPrefs {
public:
    explicit PrefsParamPrefs(const std::string& prefsKey) : key("PrefsParam_" + prefsKey) {}
    PrefsParamPrefs(const std::string& prefsKey, T defaultValue)
        : key("PrefsParam_" + prefsKey), value(std::move(defaultValue)) {}

    Event<> onChanged;

    bool IsSet() const { return engine::Preferences::Has(key); }
    bool HasValue() const { return IsSet(); }
    // Not const, because each call refreshes the held value from the store. A stored text that
    // does not parse leaves the value from the default or the last good read or write.
    const T& Value() {
        if (IsSet()) {
            const std::string text = engine::Preferences::GetString(key);
            if constexpr (std::same_as<T, bool>) {
                if (const auto parsed = base::ParseBool(text))
                    value = *parsed;
            } else if constexpr (std::same_as<T, float>) {
                if (const auto parsed = base::ParseFloat(text))
                    value = *parsed;
            } else {
                value = text;
            }
        }
        base::LogInfo("returning Value {}", Text(value));
        return value;
    }
    // Makes no comparison with the held value, so setting an equal one still writes, saves and
    // raises onChanged.
    void SetValue(const T& newValue) {
        base::LogInfo("Writing {} = {}", key, Text(newValue));
        value = newValue;
        engine::Preferences::SetString(key, Text(newValue));
        engine::Preferences::Save();
        onChanged();
    }

private:
    static std::string Text(const T& held) {
        if constexpr (std::same_as<T, std::string>)
            return held;
        else
            return base::ToText(held);
    }

    std::string key;
    T value{};
};

} // namespace Halvern::TesterGUI::Configuration
