/*
 * Declares an abstract localization service that looks up texts by key, in the active language or
 * one the caller names, together with the languages, labels and observers it deals with. Languages
 * are passed as references and raw pointers, so callers hold them without owning them. A change of
 * language can be followed through a registered observer or through an event. Many deprecated
 * overloads take a language's name where the current ones take the language.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "sdk/core/services/CoreService.h"

namespace Halvern::Localization {

class ILanguage {
public:
    virtual ~ILanguage() = default;
    virtual std::string Name() const = 0;
    virtual std::string TranslatedName() const = 0;
    virtual bool RightToLeft() const = 0;
    /// A language tag such as "pl-PL".
    virtual std::string CultureInfo() const = 0;
};

/// A language as the device names it.
struct SystemLanguage {
    /// The device's own, as it was when the app started.
    static SystemLanguage Current();

    // Two letters leave no room for a region, so "pl-PL" would come down to "pl" here.
    std::string code; ///< Two letters of ISO 639, "iv" when the device gives none.
};

// Both forms of OnLanguageChanged are pure, so an observer must define the deprecated one too. A
// class that declares just one of them hides the other from calls made through its own type.
class ILanguageChangeObserver {
public:
    virtual ~ILanguageChangeObserver() = default;
    virtual void OnRegisteredToLanguageChanges() = 0;
    virtual void OnUnregisteredFromLanguageChanges() = 0;
    virtual void OnLanguageChanged(const ILanguage& language) = 0;
    [[deprecated("Use OnLanguageChanged(const ILanguage&).")]] virtual void
    OnLanguageChanged(const std::string& languageName) = 0;
};

/// A label whose font and scale the service may change. Fonts go by family name.
class ILocalizedLabel {
public:
    virtual ~ILocalizedLabel() = default;
    virtual float MaximumWidth() const = 0;
    virtual float MaximumHeight() const = 0;
    virtual float LineSpacing() const = 0;
    virtual int FontSize() const = 0;
    virtual int FontStyle() const = 0;
    virtual float FontPixelScale() const = 0;
    virtual bool Resize() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool SupportRichText() const = 0;
    // Deprecated but still pure: a label class cannot be instantiated without this pair.
    [[deprecated("No longer used.")]] virtual bool AlwaysApplyBiDi() const = 0;
    [[deprecated("No longer used.")]] virtual void SetAlwaysApplyBiDi(bool value) = 0;
    virtual Ref<engine::SceneObject> Context() const = 0;
    virtual std::string Font() const = 0;
    virtual void SetFont(const std::string& font) = 0;
    virtual void ApplyScale(float scale) = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void Updated() = 0;

    Event<> FontChanged;
};

/// Where a language may be null, that stands for the active one.
class ILocalizationService : public virtual IAsyncCoreService {
public:
    using Values = std::vector<std::string>;

    // A reference cannot be null, so an implementation needs an active language before anyone
    // asks. GetLanguage returns a pointer, which leaves room for no match.
    virtual const ILanguage& ActiveLanguage() const = 0;
    /// The language of the service's that the device's language asks for.
    virtual void SetActiveLanguage(const SystemLanguage& language) = 0;
    // A bare string is taken for a language's name. A device code such as "pl" has to stay inside
    // its SystemLanguage to reach the overload above.
    virtual void SetActiveLanguage(const std::string& name) = 0;
    virtual void SetActiveLanguage(const ILanguage& language) = 0;
    virtual const ILanguage* GetLanguage(const std::string& name) const = 0;
    virtual std::vector<const ILanguage*> GetAllLanguages() const = 0;
    [[deprecated("Use GetAllLanguages.")]] virtual std::vector<std::string> GetAllLanguageNames() const = 0;

    // A call with the key alone lands here, since the overload with a language name has no
    // default, and so asks for the active language.
    virtual std::string GetString(const std::string& key, const ILanguage* language = nullptr) const = 0;
    // The nullable result keeps a missing text apart from an empty one.
    virtual NullableText TryGetString(const std::string& key, const ILanguage* language = nullptr) const = 0;
    [[deprecated("Give the language as an ILanguage.")]] virtual std::string
    GetString(const std::string& key, const std::string& languageName) const = 0;
    [[deprecated("Give the language as an ILanguage.")]] virtual NullableText
    TryGetString(const std::string& key, const std::string& languageName) const = 0;
    /// Throws FormatError when the values do not fit the text.
    virtual std::string GetStringFormat(const std::string& key, const Values& values) const = 0;
    // The values are already text, so callers format numbers themselves first. Unlike
    // TryGetString, this takes no language to choose another than the service's own.
    virtual NullableText TryGetStringFormat(const std::string& key, const Values& values) const = 0;
    virtual OrderedMap<std::string, std::string> GetAllStrings(const ILanguage* language = nullptr) const = 0;
    [[deprecated("Use GetAllStrings.")]] virtual OrderedMap<std::string, std::string>
    GetAllLocales(const std::string& languageName) const = 0;
    [[deprecated("Use GetAllStrings.")]] virtual OrderedMap<std::string, std::string> GetAllLocales() const = 0;
    virtual std::string ApplyBiDi(const std::string& text) const = 0;
    [[deprecated("Use ApplyBiDi(text).")]] virtual std::string ApplyBiDi(const std::string& text,
                                                                         const ILanguage& language) const = 0;
    virtual bool FontSupportsLanguage(const std::string& font, const ILanguage& language) const = 0;
    [[deprecated("Use FontSupportsLanguage.")]] virtual bool ValidateFont(const std::string& font,
                                                                          const std::string& languageName) const = 0;
    [[deprecated("Use FontSupportsLanguage.")]] virtual bool
    ValidateFontForCurrentLanguage(const std::string& font) const = 0;

    // Removal is by the same handle, so whoever registers an observer must be able to name it
    // again later.
    virtual void RegisterILanguageChangeObserver(Ref<ILanguageChangeObserver> observer) = 0;
    virtual void UnregisterILanguageChangeObserver(Ref<ILanguageChangeObserver> observer) = 0;

    Event<const ILanguage&> LanguageChanged;
};

// These two are siblings, so neither converts to the other. Virtual inheritance lets one class
// implement both over a single ILocalizationService, with one LanguageChanged event.
class ILocaleService : public virtual ILocalizationService {};
class ILocaleModule : public virtual ILocalizationService {};

} // namespace Halvern::Localization
