#pragma once

#include "sdk/core/Vocabulary.h"

namespace Halvern::InAppPurchases {

/// One store.
class IInAppPurchasesProvider {
public:
    virtual ~IInAppPurchasesProvider() = default;
    virtual std::string Id() const = 0;
    virtual NullableText StoreCountryCode() = 0;
};

// The configured provider order names stores by these. Only Google Play has a provider in this build.

namespace Android::GooglePlayStore {
class IGoogleInAppPurchasesProvider : public virtual IInAppPurchasesProvider {
public:
    static constexpr char ProviderId[] = "androidGooglePlayStore";

    /// Buys a base plan or an offer by its configured id. Without one it is a plain purchase.
    virtual void PurchaseSubscription(const std::string& productId, const NullableText& offerId) = 0;
};
} // namespace Android::GooglePlayStore

namespace Apple::AppStore {
class IAppleInAppPurchasesProvider : public virtual IInAppPurchasesProvider {
public:
    static constexpr char ProviderId[] = "appleStoreKit1";
};
} // namespace Apple::AppStore

namespace Android::SamsungGalaxyStore {
class ISamsungInAppPurchasesProvider : public virtual IInAppPurchasesProvider {
public:
    static constexpr char ProviderId[] = "androidSamsungGalaxyStore";
};
} // namespace Android::SamsungGalaxyStore

namespace Android::Xiaomi {
class IXiaomiInAppPurchasesProvider : public virtual IInAppPurchasesProvider {
public:
    static constexpr char ProviderId[] = "androidXiaomiMiAppMall";
};
} // namespace Android::Xiaomi

namespace Android::AmazonAppstore {
class IAmazonInAppPurchasesProvider : public virtual IInAppPurchasesProvider {
public:
    static constexpr char ProviderId[] = "androidAmazonAppstore";
};
} // namespace Android::AmazonAppstore

} // namespace Halvern::InAppPurchases
