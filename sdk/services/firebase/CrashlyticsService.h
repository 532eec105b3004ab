#pragma once

#include "sdk/services/consent/IConsentService.h"

#include <variant>

namespace Halvern::Firebase {

class IFirebaseCrashlyticsService : public virtual ICoreService {
public:
    virtual void SetCustomKey(const std::string& key, const std::variant<std::string, int, float, bool>& value) = 0;
    virtual void LogMessage(const std::string& message) = 0;
    virtual void SetUserId(const std::string& identifier) = 0;
    /// Sends nothing.
    [[deprecated("Report the exception's message")]] virtual void LogException(const std::exception& exception) = 0;
    virtual void LogException(const std::string& exceptionMessage) = 0;
    virtual void SetCrashlyticsCollectionEnabled(bool enabled) = 0;
};

/// Collection follows the player's consent to analytics.
class AndroidFirebaseCrashlyticsService : public CoreService, public IFirebaseCrashlyticsService {
public:
    static constexpr char FirebaseCrashlyticsJavaClass[] = "com.quenmark.sdk.firebase.FCrashlytics";

    void SetCustomKey(const std::string& key, const std::variant<std::string, int, float, bool>& value) override;
    void LogMessage(const std::string& message) override;
    void SetUserId(const std::string& identifier) override;
    void LogException(const std::exception& exception) override;
    void LogException(const std::string& exceptionMessage) override;
    void SetCrashlyticsCollectionEnabled(bool enabled) override;

private:
    void OnInitialize() override;
    void OnDeinitialize() override {}
    void OnConsentChanged(Privacy::ConsentType type);
};

} // namespace Halvern::Firebase
