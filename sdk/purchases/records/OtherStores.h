#pragma once

#include <string>

// What the purchases of the other stores tell beyond IPurchase. This build has no provider for any of them.
namespace Halvern::InAppPurchases {

namespace Apple::AppStore {
class IApplePurchase {
public:
    virtual ~IApplePurchase() = default;
    virtual std::string OriginalPurchaseToken() const = 0;
    virtual std::string Receipt() const = 0;
};

class IAppleFailedPurchase {
public:
    virtual ~IAppleFailedPurchase() = default;
    virtual int StoreKitErrorCode() const = 0;
    virtual std::string Description() const = 0;
};
} // namespace Apple::AppStore

namespace Android::SamsungGalaxyStore {
class ISamsungGalaxyStorePurchase {
public:
    virtual ~ISamsungGalaxyStorePurchase() = default;
    virtual std::string OriginalJson() const = 0;
    virtual std::string Signature() const = 0;
    virtual std::string OrderId() const = 0;
    virtual std::string VerifyUrl() const = 0;
};

class ISamsungGalaxyStoreFailedPurchase {
public:
    virtual ~ISamsungGalaxyStoreFailedPurchase() = default;
    virtual std::string Error() const = 0;
    virtual int ErrorCode() const = 0;
    virtual std::string ErrorMessage() const = 0;
    virtual std::string ErrorString() const = 0;
    virtual std::string ErrorDetailsString() const = 0;
    virtual std::string ExtraString() const = 0;
};
} // namespace Android::SamsungGalaxyStore

namespace Android::Xiaomi {
class IXiaomiMiAppMallPurchase {
public:
    virtual ~IXiaomiMiAppMallPurchase() = default;
    virtual std::string OriginalJson() const = 0;
    virtual std::string Signature() const = 0;
    virtual std::string OrderId() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string ReceiptId() const = 0;
};

class IXiaomiMiAppMallFailedPurchase {
public:
    virtual ~IXiaomiMiAppMallFailedPurchase() = default;
    virtual std::string Error() const = 0;
    virtual int ErrorCode() const = 0;
    virtual std::string ErrorMessage() const = 0;
};
} // namespace Android::Xiaomi

namespace Android::AmazonAppstore {
class IAmazonAppstoreStorePurchase {
public:
    virtual ~IAmazonAppstoreStorePurchase() = default;
    virtual std::string OriginalJson() const = 0;
    virtual std::string Signature() const = 0;
    virtual std::string OrderId() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string ReceiptId() const = 0;
};

class IAmazonAppstoreFailedPurchase {
public:
    virtual ~IAmazonAppstoreFailedPurchase() = default;
    virtual std::string Error() const = 0;
    virtual int ErrorCode() const = 0;
    virtual std::string ErrorMessage() const = 0;
};
} // namespace Android::AmazonAppstore

} // namespace Halvern::InAppPurchases
