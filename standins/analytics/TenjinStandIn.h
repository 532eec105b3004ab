#pragma once

#include "platform/ITenjin.h"
#include "standins/device/DeviceRecord.h"

namespace standins {

/// Records, in "tenjin", each connection and what is sent over it. The key and the receipts are left out.
class TenjinStandIn : public platform::ITenjin {
public:
    void Init(const std::string& sdkKey) override;
    void OptIn() override { optedIn = true; }
    void OptOut() override { optedIn = false; }
    void SetAppStoreType(const std::string& value) override { store = value; }
    void OptOutParam(const std::string& parameter) override { withheld += " without " + parameter; }
    void Connect() override;
    void Transaction(const Purchase& purchase) override;
    void UpdatePostbackConversionValue(int value, const std::string& coarseValue) override;

private:
    DeviceRecord record{"tenjin"};
    bool hasKey = false;
    bool optedIn = false;
    std::string store;
    std::string withheld;
};

} // namespace standins
