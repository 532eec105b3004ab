/*
 * Carries a purchase from the store's report to a saved grant, and back to the store as a
 * finalisation. Start-up goes from the service to its products and, if they loaded, to a restore,
 * driven by the service's events. Purchase updates pass through Settle, Deliver and Finalize in
 * that order, so the store is asked to finish a purchase only when no grant is left unsaved. Until
 * GameManager reports the game initialised, purchases wait in heldGrants, and canDeliver marks the
 * change. The finalizing map keeps a token from being sent again while the store is still working
 * on it.
 */
#include "game/ui/purchases/IAPsManager.h"

#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/ui/dialogs/WaitingScreenSystem.h"
#include "game/ui/purchases/PurchaseProcessor.h"
#include "platform/IGameAnalytics.h"
#include "sdk/core/Core.h"

namespace game {
namespace {

using Halvern::InAppPurchases::EventArgs;
using Halvern::InAppPurchases::IProduct;
using Halvern::InAppPurchases::PurchaseFailureReason;
using Halvern::InAppPurchases::PurchaseState;

std::string ProductIdOf(const PurchasePtr& purchase) {
    return purchase->Product() ? purchase->Product()->Id() : "";
}

void TriggerAnalyticsEvents(const IProduct& product) {
    // Rounded, not cut: as a double, 4.35 * 100 is slightly below 435, and a plain cast would
    // report 434 cents.
    const int cents = static_cast<int>(std::lround(product.PriceAmount() * 100));
    platform::GameAnalytics().NewBusinessEvent(
        product.CurrencyCode(), cents, PurchaseProcessor::GetProductType(product.Id()), product.Id(), "premium_shop");
}

} // namespace

void IAPsManager::OnCreated() {
    Singleton::OnCreated();
    // An object that is not the instance must not follow the service, or one update would be
    // delivered twice.
    if (Instance() == this)
        Initialize();
}

void IAPsManager::OnStarted() {
    // Currency is granted through GameManager, so purchases that arrive earlier wait for this
    // event.
    GameManager::Instance()->OnGameInitialized += {this, &IAPsManager::DeliverHeldGrants};
}

void IAPsManager::Initialize() {
    LogInfo("[IAPManager] Initialize");
    purchasesService = Halvern::Core::GetService<Halvern::InAppPurchases::IInAppPurchasesService>();
    // Without a service isInitialized stays false, so InitializationCompleted is not raised,
    // Purchase refuses and every price label reads "?".
    if (!purchasesService)
        return LogInfo("[IAPManager] There is no purchase service.");
    // The handlers are attached before anything is started, so that no answer can come while
    // nobody listens.
    FollowStartUp();
    FollowPurchases();
    FollowRestores();

    if (purchasesService->IsInitialized()) {
        LogInfo("[IAPManager] Initializing products");
        purchasesService->InitializeProducts();
    } else {
        LogInfo("[IAPManager] Initializing purchase service");
        purchasesService->Initialize();
    }
}

void IAPsManager::FollowStartUp() {
    const auto started = [this] {
        LogInfo("[IAPManager] OnInitializationSucceeded");
        purchasesService->InitializeProducts();
    };
    const auto failed = [this] {
        LogError("[IAPManager] OnInitializationFailed");
        CompleteInitialization(false);
    };
    const auto productsLoaded = [this](const EventArgs&) {
        LogInfo("[IAPManager] OnProductsInitializationSucceeded");
        CompleteInitialization(true);
    };
    purchasesService->InitializationSucceeded += {this, started};
    purchasesService->InitializationFailed += {this, failed};
    purchasesService->ProductsInitializationSucceeded += {this, productsLoaded};
    purchasesService->ProductsInitializationFailed +=
        {this, [this](const EventArgs&) { CompleteInitialization(false); }};
}

void IAPsManager::FollowPurchases() {
    const auto finalized = [this](const PurchasePtr& purchase) {
        LogInfo("[IAPManager] OnPurchaseFinalizationSucceeded Purchase finalization succeeded. productId: " +
                ProductIdOf(purchase));
        EndFinalization(purchase->Token(), ProductIdOf(purchase));
        PurchaseFinalizationSucceeded(purchase);
    };
    const auto notFinalized = [this](const Halvern::InAppPurchases::ProductPurchaseEventArgs& failure) {
        LogError("[IAPManager] OnPurchaseFinalizationFailed Purchase finalization failed. purchaseToken: " +
                 failure.PurchaseToken);
        // The token is let go after a failure too; otherwise Finalize would skip the purchase when
        // it is reported again.
        EndFinalization(failure.PurchaseToken, failure.ProductId);
    };
    purchasesService->PurchaseUpdated += {this, &IAPsManager::OnPurchaseUpdated};
    purchasesService->WillFinalizePurchase +=
        {this, [](const EventArgs&) { LogInfo("[IAPManager] OnWillFinalizePurchase"); }};
    purchasesService->PurchaseFinalizationSucceeded += {this, finalized};
    purchasesService->PurchaseFinalizationFailed += {this, notFinalized};
}

void IAPsManager::FollowRestores() {
    const auto succeeded = [this](const EventArgs&) {
        LogInfo("[IAPManager] OnRestorePurchasesSucceeded");
        // Only a restore that succeeded is taken as proof that a missing purchase is gone. After a
        // failed one the marks stay, since dropping a mark too early would let the same pack be
        // granted again.
        ForgetGrantsNoLongerReported();
        RestorePurchasesSucceeded();
    };
    const auto failed = [this](const EventArgs&) {
        LogInfo("[IAPManager] OnRestorePurchasesFailed");
        RestorePurchasesFailed();
    };
    const auto finished = [this] {
        LogInfo("[IAPManager] OnRestorePurchasesFinished");
        RestorePurchasesFinished();
        isRestorePurchasesFinished = true;
    };
    purchasesService->RestorePurchasesSucceeded += {this, succeeded};
    purchasesService->RestorePurchasesFailed += {this, failed};
    purchasesService->RestorePurchasesFinished += {this, finished};
}

void IAPsManager::CompleteInitialization(bool restore) {
    // Set after a failed start-up too, so it means that the start-up has ended, not that there are
    // products; Purchase and PricedProduct look the product up themselves. It has to precede the
    // event, because IAPsListView::UpdateState asks for prices at once and PricedProduct finds
    // none while the flag is false.
    isInitialized = true;
    if (restore)
        RestorePurchases();
    InitializationCompleted();
}

void IAPsManager::RestorePurchases() {
    LogInfo("[IAPManager] RestorePurchases");
    if (purchasesService)
        purchasesService->RestorePurchases();
}

void IAPsManager::Purchase(const std::string& productId) {
    LogInfo("[IAPManager] Requesting purchase: " + productId);
    if (!isInitialized || !purchasesService)
        return LogError("[IAPManager] IAP is not initialized");
    if (!purchasesService->GetProduct(productId))
        return LogError("[IAPManager] Couldn't find product with given id: " + productId);
    LogInfo("[IAPManager] Initiating purchase of product: " + productId);
    // The overlay is shown under the product id, and Settle hides it by the same id. Both checks
    // above come first because a refused request gets no update that would take the overlay down.
    WaitingScreenSystem::Instance()->Show(productId);
    purchasesService->Purchase(productId);
}

void IAPsManager::OnPurchaseUpdated(const PurchasePtr& purchase) {
    LogInfo("[IAPManager] PurchaseUpdated {} State: {} FailureReason: {} Finalized: {} Restored: {}",
            ProductIdOf(purchase), NameOf(purchase->State()), NameOf(purchase->FailureReason()),
            ToText(purchase->Finalized()), ToText(purchase->Restored()));
    // An exception from a grant is logged here and does not reach the service that raised the
    // event. Deliver finalises last, so a grant that throws leaves its purchase with the store.
    try {
        Settle(purchase);
    } catch (const std::exception& error) {
        LogError("[IAPManager] PurchaseUpdated error: {}", error.what());
    }
}

void IAPsManager::Settle(const PurchasePtr& purchase) {
    const bool succeeded = purchase->State() == PurchaseState::Succeeded;
    // Any other state is not a final answer: the overlay stays up and nothing is granted.
    if (!succeeded && purchase->State() != PurchaseState::Failed)
        return;
    if (const auto overlay = WaitingScreenSystem::Instance())
        overlay->Hide(ProductIdOf(purchase));
    if (succeeded)
        Deliver(purchase);
    else if (purchase->FailureReason() == PurchaseFailureReason::AlreadyOwned)
        DeliverOwned(purchase);
}

// The store still holds a purchase of this product. A pack has to come back from a restore with its token, which
// says whether it was granted already; finalising it blindly would consume it and give nothing.
void IAPsManager::DeliverOwned(const PurchasePtr& purchase) {
    const auto product = purchase->Product();
    if (product && product->Type() == Halvern::InAppPurchases::ProductType::Consumable)
        return RestorePurchases();
    // A removal can be applied again without giving anything twice, so it needs no restore first.
    Deliver(purchase);
}

// The store is told to consume or acknowledge a purchase only once its grant is in a save file. A kill before that
// leaves it with the store, which reports it again at the next start; its token then says whether it was granted.
void IAPsManager::Deliver(const PurchasePtr& purchase) {
    // The token is not looked up yet; DeliverHeldGrants passes the purchase through this method
    // again once the save can be asked.
    if (!canDeliver)
        return heldGrants.push_back(purchase);
    DataSaver& saver = *DataSaver::Instance();
    const std::string token = purchase->Token();
    const std::string productId = ProductIdOf(purchase);
    // Suppose the game is killed after the save but before the finalisation of "dollars_500". The
    // next report carries the same token, grantedBefore is true, no dollars are added and the
    // purchase is only finalised. A purchase without a token cannot be recognised this way, so for
    // it only Restored() holds the currency back.
    const bool grantedBefore = !token.empty() && saver.IsPurchaseGranted(token);
    // Nothing is granted or marked for a product that gives nothing it can name; the store keeps the purchase.
    if (!PurchaseProcessor::NamesItsContent(productId))
        return LogError("[IAPManager] The product id {} does not say what it gives; the store keeps the purchase.",
                        productId);
    {
        // The token is marked with the grant and reaches the same file.
        const DataSaver::Transaction grant;
        // Granted again, a purchase gives no currency, but a removal is applied again, which also turns the placements
        // off.
        PurchaseProcessor::OnPurchaseSucceeded(productId, purchase->Restored() || grantedBefore);
        if (!token.empty() && !grantedBefore)
            saver.MarkPurchaseGranted(token, productId);
    }
    // The result of the save is not looked at here; Finalize asks for unsaved grants again and
    // stops if there are any.
    if (saver.HasUnsavedGrants())
        saver.SaveData(false);
    // The state is tested again because DeliverOwned also comes here with purchases in the Failed
    // state, which are not new sales. Restored and already granted ones are left out so that a
    // sale is not counted twice.
    if (purchase->State() == PurchaseState::Succeeded && !purchase->Restored() && !grantedBefore && purchase->Product())
        TriggerAnalyticsEvents(*purchase->Product());
    Finalize(purchase);
}

void IAPsManager::DeliverHeldGrants() {
    // Must be set before the loop, or Deliver would put each purchase straight back into
    // heldGrants.
    canDeliver = true;
    // The exchange empties the member first, so the loop walks a list of its own that no call to
    // Deliver can change.
    for (const PurchasePtr& purchase : std::exchange(heldGrants, {}))
        base::CallAndLog([&] { Deliver(purchase); });
    if (std::exchange(mustForgetGrants, false))
        ForgetGrantsNoLongerReported();
}

void IAPsManager::Finalize(const PurchasePtr& purchase) {
    if (purchase->Finalized())
        return;
    // Deliver has just tried to save, so a grant still unsaved means that this did not work. The
    // question is not about this purchase alone: another one's unsaved grant holds it back as
    // well.
    if (DataSaver::Instance()->HasUnsavedGrants()) {
        return LogWarning("[IAPManager] The grant of {} could not be saved; the store keeps the purchase.",
                          ProductIdOf(purchase));
    }
    const std::string token = purchase->Token();
    // A purchase reported twice, by two restores, is finalised once.
    if (!token.empty() && finalizing.Contains(token))
        return;
    // Entered before the call, so that an answer raised during it finds the entry. Entered
    // afterwards, the token would stay in the map and block later attempts.
    if (!token.empty())
        finalizing[token] = ProductIdOf(purchase);
    purchasesService->Finalize(purchase);
}

// Looks for the token first and then for the first entry with that product. With "t1" held for
// "dollars_500", a failure that brings an empty token and "dollars_500" still releases "t1".
void IAPsManager::EndFinalization(const std::string& token, const std::string& productId) {
    if (finalizing.Remove(token))
        return;
    // A failure from the store names the product alone.
    for (const auto& [held, product] : finalizing) {
        if (product == productId) {
            // A copy is needed because held refers to the key inside the entry that Remove takes
            // out. The return then leaves the loop before it steps on through the changed map.
            const std::string ended = held;
            finalizing.Remove(ended);
            return;
        }
    }
}

// What the store no longer reports it has consumed, so the token can never come back.
void IAPsManager::ForgetGrantsNoLongerReported() {
    if (!canDeliver) {
        mustForgetGrants = true;
        return;
    }
    std::vector<std::string> reported;
    for (const PurchasePtr& purchase : purchasesService->Purchases())
        reported.push_back(purchase->Token());
    DataSaver::Instance()->KeepPurchaseGrants(reported);
}

std::vector<PurchasePtr> IAPsManager::PurchasesOf(const std::string& productId) const {
    // Without a service the list is empty, so HasReceipt is false and WasProductBought rests on
    // the save alone.
    std::vector<PurchasePtr> purchases = purchasesService ? purchasesService->Purchases() : std::vector<PurchasePtr>();
    std::erase_if(purchases, [&](const PurchasePtr& purchase) { return ProductIdOf(purchase) != productId; });
    return purchases;
}

bool IAPsManager::HasReceipt(const std::string& productId) const {
    const std::vector<PurchasePtr> purchases = PurchasesOf(productId);
    return !purchases.empty() && purchases.front()->Finalized();
}

// Either source is enough: the save knows the removals that were applied, the store knows what it
// has finalised. Unlike HasReceipt, this looks at all purchases of the product, not just the
// first.
bool IAPsManager::WasProductBought(const std::string& productId) const {
    return PurchaseProcessor::WasProductBought(productId) ||
           std::ranges::any_of(PurchasesOf(productId), &Halvern::InAppPurchases::IPurchase::Finalized);
}

Halvern::InAppPurchases::ProductPtr IAPsManager::PricedProduct(const std::string& productId) const {
    const auto product = isInitialized && purchasesService ? purchasesService->GetProduct(productId) : nullptr;
    // A product that is listed but not yet initialised counts as unknown, so the callers answer
    // "?" or 0.
    return product && product->Initialized() ? product : nullptr;
}

std::string IAPsManager::GetProductPriceLabel(const std::string& productId) const {
    const auto product = PricedProduct(productId);
    return product ? product->Price() : "?";
}

double IAPsManager::GetProductLocalizedPrice(const std::string& productId) const {
    if (const auto product = PricedProduct(productId))
        return product->PriceAmount();
    LogError(isInitialized ? "Product doesn't exists or is not available to purchase! Product id: " + productId
                           : "IAP is not initialized");
    return 0;
}

} // namespace game
