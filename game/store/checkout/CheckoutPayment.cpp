/*
 * Carries a checkout from the chosen way of paying to the customer's departure. StartPayment opens
 * the card or the cash view; the answer then comes in through TryPayWithCard, or through
 * ConfirmChange after AddMoreChange and ResetChange have built up the change. Both allow for
 * PaymentTolerance and, on success, end in HandlePaymentCorrect, which reports the income and
 * clears the checkout. StartCashPayment has to run before ConfirmChange, because it sets
 * requiredChange and zeroes currentChange.
 */
#include "game/store/checkout/Checkout.h"

#include "engine/render/WorldText.h"
#include "engine/tween/PoseTweens.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/quests/QuestsManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/checkout/ChangeLabels.h"
#include "game/store/customers/ClientManager.h"
#include "game/store/customers/StoreClient.h"
#include "game/store/sound/SoundEngine.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace game {
namespace {

/// A customer pays in multiples of one of these; 0 stands for the exact amount.
constexpr std::array CashDenominations{0.0f, 0.5f, 1.0f, 5.0f, 10.0f, 50.0f, 100.0f};
constexpr float MaxChange = 100;
/// Giving away change may not leave the player with less.
constexpr float MinBalance = 10;

constexpr float ChangeFlightTime = 0.3f;
constexpr float ChangeScatter = 0.1f;
constexpr float ChangeThickness = 0.001f;

} // namespace

void Checkout::StartPayment(CheckoutType type) {
    if (type == CheckoutType::Card)
        StartCardPayment();
    else
        StartCashPayment();
    ClientManager::Instance()->SpeedUpSpawnNextClient();
}

void Checkout::StartCardPayment() {
    cardPaymentView->SetActive(true);
    Hub().ShowTerminal();
    TutorialManager::Instance()->ShowInitialInteractionHint(InitialIteractionHint::EnterPayment, true);
    SoundEngine::Instance()->PlayClip(PlayerEffect::TERMINAL_START);
}

void Checkout::UpdateTerminalVal(std::string_view text) {
    terminalValue->SetText(text);
}

bool Checkout::TryPayWithCard(float value) {
    LogInfo("Card payment required and paid: {} {}", ToText(currentPayment), ToText(value));
    // A wrong entry changes nothing, so the view stays open and the player can try again.
    if (std::abs(value - currentPayment) >= PaymentTolerance)
        return false;
    cardPaymentView->SetActive(false);
    // The income is the amount typed in, which may differ from currentPayment by less than the
    // tolerance.
    HandlePaymentCorrect(value);
    return true;
}

void Checkout::StartCashPayment() {
    cashPaymentView->Object().SetActive(true);
    currentChange = 0;
    const float received = GetCashRecieved(currentPayment);
    requiredChange = received - currentPayment;
    cashPaymentView->SetReceivedAndChange(received, requiredChange);
    Hub().ShowGiveChange();
    TutorialManager::Instance()->ShowInitialInteractionHint(InitialIteractionHint::GiveTheChange, true);
    SoundEngine::Instance()->PlayClip(PlayerEffect::CASHIER_DRAWER);
}

// Rounds the amount down to whole multiples of the denomination and adds at least one, so the
// customer hands over more than is due. For 12.30 in fives, 2 multiples plus 1 to 3 make 15, 20 or
// 25; a denomination above 10 adds just one, so fifties make 50.
float Checkout::GetCashRecieved(float due) {
    const float denomination = Random::Pick(CashDenominations);
    // Has to come before the division below, which would otherwise divide by zero.
    if (denomination == 0)
        return due;
    const int extra = denomination > 10 ? 1 : Random::Range(1, 4);
    return denomination * float(int(due / denomination) + extra);
}

// Looks at the total before the next piece, which may therefore carry it past MaxChange: at 90,
// another 50 is still let through and makes 140.
bool Checkout::CanGiveMoreChange() const {
    return currentChange < MaxChange;
}

void Checkout::AddMoreChange(const Template& piece, float value) {
    currentChange += value;
    const Ref<SceneObject> model = piece.Instantiate(changeSpawnPoint->Position(), {}, changePoint);
    const Vec2 scatter = Random::InsideUnitCircle() * ChangeScatter;
    engine::TweenPosition(model, currentChangePoint + Vec3{scatter.x, 0, scatter.y}, ChangeFlightTime);
    engine::TweenRotation(model, Quat::Euler(0, Random::Range(0.0f, 360.0f), 0), ChangeFlightTime);
    // The next piece lands a little higher, so overlapping pieces do not lie in one plane.
    currentChangePoint.y += ChangeThickness;
    changeModels.push_back(model);
    cashPaymentView->UpdateGiving(currentChange);
}

void Checkout::ResetChange() {
    SweepChangeTo(changeSpawnPoint->Position());
    currentChange = 0;
    cashPaymentView->UpdateGiving(0);
}

void Checkout::SweepChangeTo(Vec3 point) {
    // The exchange empties changeModels at once, so pieces already on their way out are not swept
    // a second time.
    for (const Ref<SceneObject>& model : std::exchange(changeModels, {})) {
        engine::TweenScale(model, Vec3::Zero, ChangeFlightTime);
        engine::TweenPosition(model, point, ChangeFlightTime);
        // Longer than the 0.3 second tweens, so a piece has shrunk to nothing before it is
        // destroyed.
        model->DestroyAfter(0.4f);
    }
}

ChangeResult Checkout::ConfirmChange() {
    LogInfo("Cash payment required and paid: {} {}", ToText(requiredChange), ToText(currentChange));
    // Only a shortfall is refused here; too much change passes and lowers the income.
    if (requiredChange - currentChange >= PaymentTolerance) {
        SoundEngine::Instance()->PlayClip(PlayerEffect::PAYMENT_WRONG);
        return ChangeResult::TooLittle;
    }
    // This is the cash received less the change given. With 12.30 due, 20 received and 8 given, it
    // is 7.70 + 12.30 - 8 = 12.
    const float income = requiredChange + currentPayment - currentChange;
    // A loss is accepted only while MinBalance remains: an income of -5 needs at least 15 dollars
    // in hand. On refusal the pieces stay on the counter and the payment stays open.
    if (income < 0 && DataSaver::Instance()->GetDollars() + income < MinBalance)
        return ChangeResult::TooMuch;
    SweepChangeTo(currentClient->Object().Position() + Vec3::Up * 1.5f);
    HandlePaymentCorrect(income);
    return ChangeResult::Accepted;
}

void Checkout::HandlePaymentCorrect(float income) {
    // Lives until the function returns, so it spans the completion call and the quest updates.
    const DataSaver::Transaction transaction;
    paymentDue = false;
    ClientManager::Instance()->LeaveShop(currentClient);
    // Has to be read before the next line clears the list, or the completed checkout would report
    // no products.
    const int productCount = static_cast<int>(currentClient->ProductsData().size());
    currentClient->ClearClientBoughtProducts();
    RemoveFromQueue(currentClient);

    checkoutBag->SetActive(false);
    cashPaymentView->Object().SetActive(false);
    PopPaymentMarker();
    ResetView();

    GameManager::Instance()->OnCheckoutCompleted(income, productCount, RegisterActions(), playerInCheckout);
    const bool byCash = currentClient->CurrentCheckoutType() == CheckoutType::Cash;
    QuestsManager::Instance()->CompleteQuestTarget(QuestTarget::Transaction, 1);
    QuestsManager::Instance()->CompleteQuestTarget(byCash ? QuestTarget::TransactionCash : QuestTarget::TransactionCard,
                                                   1);
    SoundEngine::Instance()->PlayClip(PlayerEffect::PAYMENT_OK);
}

void Checkout::PopPaymentMarker() {
    paymentCorrect->SetActive(true);
    paymentCorrect->SetLocalScale(Vec3::Zero);
    engine::TweenScale(paymentCorrect, Vec3::One * paymentCorrectScale, 0.3f);
    // Shrinking starts at 0.7 seconds and ends at 1.0, just when ResetView deactivates the marker.
    engine::TweenScale(paymentCorrect, Vec3::Zero, 0.3f).SetDelay(0.7f);
}

Routine Checkout::ResetView() {
    resetingView = true;
    co_await Seconds(1);
    paymentCorrect->SetActive(false);
    // The marker is hidden in any case, but the amount is zeroed only if resetingView is still set
    // after the wait.
    if (resetingView)
        SetAmountDue(0);
}

void Checkout::CancelPayment() {
    // Without the player at this checkout there is nothing to cancel, and the hub's panels are
    // left alone.
    if (!playerInCheckout)
        return;
    LogInfo("CANCELING PAYMENT");
    paymentDue = false;
    cashPaymentView->Object().SetActive(false);
    cardPaymentView->SetActive(false);
    Hub().HideGiveChange();
    Hub().HideTerminal();
    ResetView();
    Hub().HideInteractionInfo();
    Hub().ShowAvailableActions(RegisterActions());
}

} // namespace game
