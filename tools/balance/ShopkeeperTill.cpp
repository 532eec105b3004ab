/*
 * Works the register as a person would, one step for each call of Serve: an open payment screen
 * comes first, then a product on the counter, then money held out. Both payment screens are filled
 * in by taps on their own buttons, after the old entry is cleared. Serve enters the register if
 * need be, and Unpack leaves it again before it walks off.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/checkout/ShopProduct.h"
#include "game/store/customers/PaymentObject.h"
#include "tools/balance/Shopkeeper.h"

namespace game {
namespace {

/// Seconds that a person takes to find the next thing to tap.
constexpr double Glance = 0.35;

} // namespace

bool Shopkeeper::IsCustomerWaiting() {
    return !Counter().CheckoutedProducts().empty() || Counter().IsPaymentDue();
}

void Shopkeeper::Serve() {
    EnterRegister();
    if (Sees("TerminalScreen"))
        TakeCard();
    else if (Sees("GiveChangeScreen"))
        GiveChange();
    else if (!Counter().CheckoutedProducts().empty())
        TouchOnScreen(Counter().CheckoutedProducts().back()->Object());
    else if (const auto money = engine::Scene::FindFirst<PaymentObject>())
        TouchOnScreen(money->Object());
    StepSeconds(Glance);
}

void Shopkeeper::EnterRegister() {
    if (Counter().PlayerInCheckout())
        return;
    WalkTo({1.6f, 0, 1.2f});
    Touch(Counter().Object().Position() + Vec3::Up * 0.5f);
    StepSeconds(1);
    if (!Counter().PlayerInCheckout())
        throw base::InvalidOperationError("The register does not let the player in.");
}

void Shopkeeper::LeaveRegister() {
    if (!Counter().PlayerInCheckout())
        return;
    Press(ActionType::LEAVE);
    StepSeconds(1);
}

void Shopkeeper::TouchOnScreen(const SceneObject& object) {
    // Aims at the middle of what is drawn, as an object's own position may lie at its edge.
    const Vec3 point = engine::Camera::Main()->WorldToScreen(engine::VisibleBounds(object).Center());
    TapAt({point.x, point.y});
}

void Shopkeeper::TakeCard() {
    // A zero is not worth rubbing out, so a display that falls back to 0 ends the loop.
    while (TextOf("TerminalScreen/payment").find_first_of("123456789.") != std::string::npos)
        Tap("TerminalScreen/backspace");
    for (const char key : ToFixed(Counter().CurrentPayment())) {
        Tap(key == '.' ? "TerminalScreen/dot" : fmt::format("TerminalScreen/key{}", key));
        StepSeconds(Glance);
    }
    Tap("TerminalScreen/confirm");
    StepSeconds(1);
}

void Shopkeeper::GiveChange() {
    Tap("GiveChangeScreen/reset");
    // Rounded, since an amount a hair under a whole cent would otherwise lose that cent. The
    // largest piece that fits goes first: 3.65 is 365, which taps note1 three times, then coin50,
    // coin10 and coin5.
    int cents = base::RoundToInt(Counter().RequiredChange() * 100);
    for (const int piece : {5000, 2000, 1000, 500, 100, 50, 25, 10, 5, 1}) {
        for (; cents >= piece; cents -= piece) {
            Tap(piece >= 100 ? fmt::format("note{}", piece / 100) : fmt::format("coin{}", piece));
            StepSeconds(Glance);
        }
    }
    Tap("GiveChangeScreen/confirm");
    StepSeconds(1);
}

} // namespace game
