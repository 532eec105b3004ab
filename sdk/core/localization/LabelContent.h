#pragma once

#include "sdk/core/localization/LocalizedText.h"

// The localised texts' former classes, kept for old data and code.
namespace Halvern::UI {

struct LabelText : Localization::LocalizedEntry {
    using LocalizedEntry::LocalizedEntry;
    LabelText(const LocalizedEntry& entry) : LocalizedEntry(entry) {}
};

/// Its entries are kept as values, so the former accessors give copies.
class LabelContent : public Localization::LocalizedText {
public:
    using LocalizedText::LocalizedText;

    [[deprecated("Use localizedEntry.")]] UI::LabelText LabelText() const { return localizedEntry; }
    /// Does not mark the text dirty.
    [[deprecated("Use localizedEntry.")]] void SetLabelText(const Localization::LocalizedEntry& entry) {
        localizedEntry = entry;
    }
    [[deprecated("Use localizedTextParams.")]] std::vector<UI::LabelText> LabelTextParams() const {
        return {localizedTextParams.begin(), localizedTextParams.end()};
    }
    /// Does not mark the text dirty.
    [[deprecated("Use localizedTextParams.")]] void SetLabelTextParams(const std::vector<UI::LabelText>& parameters) {
        localizedTextParams.assign(parameters.begin(), parameters.end());
    }
};

} // namespace Halvern::UI
