/*
 * Joins a toggle to a stored boolean: Create makes the element, loads the parameter, shows its
 * value and then saves each later change. Prefs() dereferences the parameter, so it needs a toggle
 * made by Create.
 */
#pragma once

#include "engine/ui/elements/Controls.h"
#include "sdk/testergui/configuration/PrefsParam.h"

namespace Halvern::TesterGUI::Configuration {

/// A toggle that starts at, and keeps, a tester parameter of its own name.
class PrefsToggle : public engine::elements::Toggle {
public:
    static Ref<PrefsToggle> Create(const std::string& name, bool defaultValue) {
        const Ref<PrefsToggle> made = Element::Create<PrefsToggle>(name);
        made->prefs.emplace(name, defaultValue);
        made->SetLabel(name);
        // Set without notice and before the handler is attached, so that showing the stored value
        // does not count as a change by the user.
        made->SetValueWithoutNotify(made->prefs->Value());
        made->ValueChanged += {made.Get(), [toggle = made.Get()](const engine::elements::ChangeEvent<bool>& change) {
                                   toggle->prefs->SetValue(change.newValue);
                               }};
        return made;
    }

    const BoolParam& Prefs() const { return *prefs; }

private:
    std::optional<BoolParam> prefs;
};

} // namespace Halvern::TesterGUI::Configuration
