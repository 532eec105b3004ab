#include "sdk/services/firebase/CrashlyticsService.h"

#include "platform/bridge/Bridge.h"
#include "sdk/core/Core.h"
#include "sdk/core/logging/Log.h"
#include "sdk/services/firebase/IFirebaseService.h"

namespace Halvern::Firebase {
namespace {

using namespace Privacy;

platform::JavaObjectPtr Plugin() {
    return platform::Bridge::Class(AndroidFirebaseCrashlyticsService::FirebaseCrashlyticsJavaClass);
}

} // namespace

void AndroidFirebaseCrashlyticsService::OnInitialize() {
    Core::GetService<IConsentService>()->ConsentChanged += {this, &AndroidFirebaseCrashlyticsService::OnConsentChanged};
    OnConsentChanged(ConsentType::Legal);
}

void AndroidFirebaseCrashlyticsService::OnConsentChanged(ConsentType type) {
    const ConsentStatus status = Core::GetService<IConsentService>()->GetConsentStatus(UsercentricsID);
    if (Includes(type, ConsentType::Legal) && (status == ConsentStatus::Granted || status == ConsentStatus::Denied))
        SetCrashlyticsCollectionEnabled(status == ConsentStatus::Granted);
}

void AndroidFirebaseCrashlyticsService::SetCustomKey(const std::string& key,
                                                     const std::variant<std::string, int, float, bool>& value) {
    std::visit([&](const auto& held) { Plugin()->Call("setCustomKey", key, held); }, value);
}

void AndroidFirebaseCrashlyticsService::LogMessage(const std::string& message) {
    Plugin()->Call("logMessage", message);
}

void AndroidFirebaseCrashlyticsService::SetUserId(const std::string& identifier) {
    Plugin()->Call("setUserId", identifier);
}

void AndroidFirebaseCrashlyticsService::LogException(const std::exception& exception) {
    Log::InfoFormat("{0} {1} Exception '{2}' not sent. Method obsolete", "AndroidFirebaseCrashlyticsService",
                    "LogException", exception.what());
}

void AndroidFirebaseCrashlyticsService::LogException(const std::string& exceptionMessage) {
    Plugin()->Call("reportException", exceptionMessage);
}

void AndroidFirebaseCrashlyticsService::SetCrashlyticsCollectionEnabled(bool enabled) {
    Plugin()->Call("setCrashlyticsCollectionEnabled", enabled);
}

} // namespace Halvern::Firebase
