#pragma once

#include "platform/Installed.h"

#include <string>

namespace platform {

/// The attribution service that the game reports to.
class ITenjin {
public:
    /// A store gives either a transaction id or a signature.
    struct Purchase {
        std::string productId;
        std::string currencyCode;
        int quantity = 1;
        double unitPrice = 0;
        std::string transactionId;
        std::string receipt;
        std::string signature;
    };

    virtual ~ITenjin() = default;
    virtual void Init(const std::string& sdkKey) = 0;
    virtual void OptIn() = 0;
    virtual void OptOut() = 0;
    virtual void SetAppStoreType(const std::string& store) = 0;
    virtual void OptOutParam(const std::string& parameter) = 0;
    virtual void Connect() = 0;

    virtual void Transaction(const Purchase& purchase) = 0;
    virtual void UpdatePostbackConversionValue(int value, const std::string& coarseValue) = 0;
};

inline ITenjin& Tenjin() {
    return Installed<ITenjin>::Get();
}

} // namespace platform
