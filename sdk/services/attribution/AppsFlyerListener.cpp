/*
 * Binds the plug-in's message names to methods and keeps one listener for the process. Conversion
 * and app-open messages are passed on as events, while the purchase messages end in the log.
 */
#include "sdk/services/attribution/AppsFlyerListener.h"

#include "base/ProcessState.h"
#include "base/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::Attribution::AppsFlyer {
namespace {

using Listener = AppsFlyerListener;

base::ProcessState<Ref<Listener>> shared;

} // namespace

void AppsFlyerListener::Describe(base::TypeBuilder<Listener>& type) {
    // The texts must match the plug-in's message names exactly; the C++ method names may differ,
    // as they do for the two purchase messages.
    type.Method("onConversionDataSuccess", &Listener::OnConversionDataSuccess)
        .Method("onConversionDataFail", &Listener::OnConversionDataFail)
        .Method("onAppOpenAttribution", &Listener::OnAppOpenAttribution)
        .Method("onAppOpenAttributionFailure", &Listener::OnAppOpenAttributionFailure)
        .Method("didReceivePurchaseRevenueValidationInfo", &Listener::OnPurchaseValidationInfo)
        .Method("didReceivePurchaseRevenueError", &Listener::OnPurchaseError);
}

Ref<Listener> AppsFlyerListener::Shared() {
    if (!*shared) {
        const auto object = engine::SceneObject::Create(ObjectName);
        // Without this the object would go with its scene, and later plug-in messages would find
        // no receiver.
        object->KeepAcrossScenes();
        *shared = object->Add<Listener>();
    }
    return *shared;
}

void AppsFlyerListener::OnPurchaseValidationInfo(const std::string& info) {
    Log::InfoFormat("AppsFlyerListener :: didReceivePurchaseRevenueValidationInfo :: {0}", info);
}

void AppsFlyerListener::OnPurchaseError(const std::string& error) {
    Log::InfoFormat("AppsFlyerListener :: didReceivePurchaseRevenueError :: {0}", error);
}

} // namespace Halvern::Attribution::AppsFlyer
