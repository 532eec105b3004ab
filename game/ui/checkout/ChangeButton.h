#pragma once

#include "game/core/Vocabulary.h"

namespace game {

/// One coin or note of the cash drawer.
class ChangeButton : public Component {
public:
    static void Describe(TypeBuilder<ChangeButton>& type);

    /// In dollars.
    float GetChangeValue() const { return dollars ? float(changeVal) : float(changeVal) / 100; }
    void GiveChange();

    void OnStarted() override;

private:
    int changeVal = 1;
    bool dollars = true; ///< Otherwise changeVal is in cents.
    Template moneyTemplate;
};

} // namespace game
