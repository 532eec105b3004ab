#include "standins/firebase/FirebaseStandIn.h"

#include "standins/device/Plugin.h"

namespace standins {

void InstallFirebase() {
    DefineBundle();

    const std::string analytics = "com.quenmark.sdk.firebase.core.Analytics";
    const auto listener = std::make_shared<JavaObjectPtr>();
    DefineSingleton(analytics)
        .Define("setListener", [listener](const JavaArguments& arguments) { *listener = arguments.at(0).AsObject(); })
        .Define("getAppInstanceId", [listener](const JavaArguments&) {
            AnswerLater(*listener, "AppInstanceIdReceived", {InstallId("app-instance")});
        });
    DefineRecorded(*Bridge::Class(analytics), DeviceRecord("firebase-analytics"),
                   {"logEvent", "setConsent", "setUserId", "setUserProperty", "setSessionTimeoutDuration"});

    DefineRecorded(Bridge::DefineClass("com.quenmark.sdk.firebase.FCrashlytics"), DeviceRecord("crashlytics"),
                   {"setCustomKey", "logMessage", "setUserId", "reportException", "setCrashlyticsCollectionEnabled"});
}

} // namespace standins
