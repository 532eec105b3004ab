#pragma once

#include "game/core/Vocabulary.h"

namespace engine {
class WorldText;
}

namespace game {

/// Amounts of money that differ by less than this are the same at the counter.
constexpr float PaymentTolerance = 0.001f;

/// The lines on the till during a cash payment: received, change due, and change laid out so far.
class ChangeLabels : public Component {
public:
    static void Describe(TypeBuilder<ChangeLabels>& type);

    void SetReceivedAndChange(float receivedAmount, float changeAmount);
    void UpdateGiving(float value);

private:
    Ref<engine::WorldText> received;
    Ref<engine::WorldText> change;
    Ref<engine::WorldText> giving;
    Color wrongColor = Color::Red;
    Color okColor = Color::Green;

    float requiredChange = 0;
};

} // namespace game
