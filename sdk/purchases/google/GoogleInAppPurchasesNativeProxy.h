#pragma once

#include "platform/bridge/JavaObject.h"
#include "sdk/core/Vocabulary.h"

#include <set>

namespace Halvern::InAppPurchases::Android::GooglePlayStore {

class GoogleInAppPurchasesProvider;
class GooglePurchase;

/// Calls the billing plug-in, and brings its answers to the provider on the main thread. Product ids are the store's.
/// Answers that arrive once it is gone are dropped; the store reports the same purchases at the next restore.
class GoogleInAppPurchasesNativeProxy : public base::Tracked,
                                        public std::enable_shared_from_this<GoogleInAppPurchasesNativeProxy> {
public:
    static constexpr char JavaComponentClassName[] = "com.halvern.inapppurchases.google.InAppPurchases";

    explicit GoogleInAppPurchasesNativeProxy(GoogleInAppPurchasesProvider& provider);

    void Initialize();
    void Deinitialize();
    void QueryInventory(const std::vector<std::string>& oneTimeProductIds,
                        const std::vector<std::string>& subscriptionProductIds);
    void QueryPurchases();
    void Purchase(const std::string& productId);
    void Purchase(const std::string& newProductId, const std::string& replacedProductId,
                  const std::string& replacedPurchaseToken);
    void PurchaseSubscription(const std::string& productId, const std::string& offerToken);
    void PurchaseSubscription(const std::string& newProductId, const std::string& replacedProductId,
                              const std::string& replacedPurchaseToken, const std::string& offerToken);
    /// Sends nothing while the same request is still unanswered, since every confirmation delivers the goods.
    void Consume(const std::string& productId, const std::string& purchaseToken);
    void Acknowledge(const std::string& productId, const std::string& purchaseToken);
    NullableText GetStoreCountryCode() const;

private:
    using Arguments = const platform::JavaArguments&;

    platform::JavaObjectPtr MakeListener();
    void OnInitializeSucceeded(Arguments);
    void OnInitializeFailed(Arguments arguments);
    void OnQueryInventorySucceeded(Arguments);
    void OnQueryInventoryFailed(Arguments arguments);
    void OnQueryPurchasesStarted(Arguments);
    void OnQueryPurchasesSucceeded(Arguments);
    void OnQueryPurchasesFailed(Arguments arguments);
    void OnPurchaseUpdated(Arguments arguments);
    void OnConsumeSucceeded(Arguments arguments);
    void OnConsumeFailed(Arguments arguments);
    void OnAcknowledgeSucceeded(Arguments arguments);
    void OnAcknowledgeFailed(Arguments arguments);

    /// Null for a product that is not configured.
    std::shared_ptr<GooglePurchase> ReadPurchase(const platform::JavaObject& report) const;
    void ReportFailure(const platform::JavaObject& report);
    void Restore(const std::shared_ptr<GooglePurchase>& purchase);
    void ConfirmFinalization(const std::string& productId, const std::string& purchaseToken);

    platform::JavaObjectPtr javaComponent;
    Ref<GoogleInAppPurchasesProvider> provider;
    std::map<std::string, std::set<std::string>> tokensBeingConsumed; ///< By product.
};

} // namespace Halvern::InAppPurchases::Android::GooglePlayStore
