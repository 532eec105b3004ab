#pragma once

#include "base/OrderedMap.h"
#include "game/core/Singleton.h"
#include "sdk/purchases/IInAppPurchasesService.h"

namespace game {

using Halvern::InAppPurchases::PurchasePtr;

/// The game's only link to the SDK's purchase service. It turns every purchase update into the game's grant.
class IAPsManager : public Singleton<IAPsManager> {
public:
    /// The start-up has ended, successfully or not.
    Event<> InitializationCompleted;
    Event<> RestorePurchasesSucceeded, RestorePurchasesFailed, RestorePurchasesFinished;
    Event<const PurchasePtr&> PurchaseFinalizationSucceeded;

    bool IsInitialized() const { return isInitialized; }
    bool IsRestorePurchasesFinished() const { return isRestorePurchasesFinished; }
    /// None in a build without one.
    Ref<Halvern::InAppPurchases::IInAppPurchasesService> GetPurchasesService() const { return purchasesService; }

    /// The waiting overlay stays up until the store has answered.
    void Purchase(const std::string& productId);
    void RestorePurchases();

    /// Whether the first purchase of that product is finalised.
    bool HasReceipt(const std::string& productId) const;
    bool WasProductBought(const std::string& productId) const;
    /// The store's own price text, or "?" while that is not known.
    std::string GetProductPriceLabel(const std::string& productId) const;
    /// 0, with an error line, while it is not known.
    double GetProductLocalizedPrice(const std::string& productId) const;

private:
    void OnCreated() override;
    void OnStarted() override;
    void Initialize();
    void FollowStartUp();
    void FollowPurchases();
    void FollowRestores();
    void CompleteInitialization(bool restore);

    void OnPurchaseUpdated(const PurchasePtr& purchase);
    void Settle(const PurchasePtr& purchase);
    void DeliverOwned(const PurchasePtr& purchase);
    void Deliver(const PurchasePtr& purchase);
    void DeliverHeldGrants();
    void Finalize(const PurchasePtr& purchase);
    void EndFinalization(const std::string& token, const std::string& productId);
    void ForgetGrantsNoLongerReported();

    std::vector<PurchasePtr> PurchasesOf(const std::string& productId) const;
    Halvern::InAppPurchases::ProductPtr PricedProduct(const std::string& productId) const;

    Ref<Halvern::InAppPurchases::IInAppPurchasesService> purchasesService;
    std::vector<PurchasePtr> heldGrants; ///< Paid for before the save was there to take them.
    /// Token and product id of each purchase that the store is finalising.
    base::OrderedMap<std::string, std::string> finalizing;
    bool canDeliver = false;
    bool mustForgetGrants = false; ///< A restore ended before the save was there.
    bool isInitialized = false;
    bool isRestorePurchasesFinished = false;
};

} // namespace game
