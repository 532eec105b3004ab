#pragma once

#include "engine/localisation/Localisation.h"
#include "game/ui/Widgets.h"

namespace game {

/// Tells the label on its object when the language runs from the right.
class RTLSwitcher : public Component {
public:
    virtual void OnLocaleChanged(const engine::Locale& locale) { SetRTL(locale.code == "ar"); }
    virtual void SetRTL(bool flag);

    void OnStarted() override;

private:
    Ref<Label> label;
    bool rtl = false;
};

} // namespace game
