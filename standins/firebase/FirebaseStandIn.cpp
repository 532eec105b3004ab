/*
 * Defines the Java classes for analytics and crash reporting, with most calls going straight to a
 * record. Analytics also answers a request for its instance id through the listener it was given.
 * A crash passes from the main looper to its thread and on to that thread's handler, which records
 * it and quits the app. The handler and the collection switch share one flag, so a report shows
 * the setting in force at the moment of the crash.
 */
#include "standins/firebase/FirebaseStandIn.h"

#include "engine/scene/Application.h"
#include "standins/device/Plugin.h"

#include <atomic>

namespace standins {
namespace {

// The crash reporter sits in the main thread's uncaught-exception handler, as on the phone: it records the crash, and
// the app then ends. With collection switched off the report stays on the phone.
void DefineMainThread(const DeviceRecord& crashes, std::shared_ptr<std::atomic<bool>> collecting) {
    Bridge::DefineClass("java.lang.Exception").Define(Bridge::Constructor, [](const JavaArguments& arguments) {
        const JavaObjectPtr exception = JavaObject::Make();
        // An exception made without arguments has an empty message, so the handler can read the
        // field in either case.
        exception->Set("message", arguments.empty() ? "" : arguments.at(0).AsText());
        return JavaValue(exception);
    });
    const auto handler = JavaObject::Make();
    handler->Define("uncaughtException", [crashes, collecting](const JavaArguments& arguments) {
        // The first argument is the thread, which goes unused; the exception is the second and may
        // be null.
        const JavaObjectPtr exception = arguments.at(1).AsObject();
        // With the message "boom" and collection off, the line reads "uncaughtException main
        // java.lang.Exception: boom (unsent: collection is off)".
        crashes.Write("uncaughtException main java.lang.Exception: " +
                      (exception ? exception->Get("message").AsText() : std::string()) +
                      (*collecting ? "" : " (unsent: collection is off)"));
        engine::Application::Quit();
    });
    // The objects are built from the inside out, since each getter's closure holds the object that
    // it returns.
    const auto thread = JavaObject::Make();
    thread->Define("getUncaughtExceptionHandler", [handler](const JavaArguments&) { return JavaValue(handler); });
    const auto looper = JavaObject::Make();
    looper->Define("getThread", [thread](const JavaArguments&) { return JavaValue(thread); });
    Bridge::DefineClass("android.os.Looper").Define("getMainLooper", [looper](const JavaArguments&) {
        return JavaValue(looper);
    });
}

} // namespace

void InstallFirebase() {
    DefineBundle();

    const std::string analytics = "com.quenmark.sdk.firebase.core.Analytics";
    // A shared slot rather than the listener itself: both closures are made before any listener is
    // known, and the second must see what the first stores.
    const auto listener = std::make_shared<JavaObjectPtr>();
    DefineSingleton(analytics)
        .Define("setListener", [listener](const JavaArguments& arguments) { *listener = arguments.at(0).AsObject(); })
        .Define("getAppInstanceId", [listener](const JavaArguments&) {
            // The listener is copied out of the slot here, so it must be set before the id is
            // asked for; one set afterwards does not get this answer.
            AnswerLater(*listener, "AppInstanceIdReceived", {InstallId("app-instance")});
        });
    // These methods are defined on the class itself, while the two above belong to the instance
    // that getInstance gives.
    DefineRecorded(*Bridge::Class(analytics), DeviceRecord("firebase-analytics"),
                   {"logEvent", "setConsent", "setUserId", "setUserProperty", "setSessionTimeoutDuration"});

    const DeviceRecord crashes("crashlytics");
    // Collection starts switched on and stays so until the app says otherwise.
    const auto collecting = std::make_shared<std::atomic<bool>>(true);
    DefineMainThread(crashes, collecting);
    JavaObject& crashReporter = Bridge::DefineClass("com.quenmark.sdk.firebase.FCrashlytics");
    DefineRecorded(crashReporter, crashes, {"setCustomKey", "logMessage", "setUserId", "reportException"});
    crashReporter.Define("setCrashlyticsCollectionEnabled", [crashes, collecting](const JavaArguments& arguments) {
        *collecting = arguments.at(0).AsBool();
        crashes.Write(std::string("setCrashlyticsCollectionEnabled ") + (*collecting ? "true" : "false"));
    });
}

} // namespace standins
