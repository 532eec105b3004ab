/*
 * Builds two buttons that call the Firebase services by hand. Each press looks its service up
 * anew, so a panel opened before the service exists still works later. The test event is recorded
 * as labels in the panel, while the fetched configuration goes to the log.
 */
#include "sdk/facade/testergui/FirebaseFoldout.h"

#include "base/text/Numbers.h"
#include "sdk/core/Core.h"
#include "sdk/core/logging/Log.h"
#include "sdk/services/firebase/IFirebaseRemoteConfigService.h"
#include "sdk/services/firebase/IFirebaseService.h"
#include "sdk/testergui/ElementFactoryExtensions.h"

namespace Halvern::TesterGUI::ORBKIT {

using Add = ElementFactoryExtensions;

// The button handlers keep a reference to the factory and run after this method has returned, so
// the factory must live as long as its buttons.
void FirebaseFoldout::FillContent(IElementFactory& factory) {
    // Each press adds its lines under the earlier ones, as a record of what was sent.
    Add::AddButton(factory, "Test Event", [&factory] {
        const auto service = Core::GetService<Firebase::IFirebaseService>();
        Add::AddLabel(factory, "  var service = Core.GetService<IFirebaseService>(); return exists ? " +
                                   base::ToText(bool(service)));
        // One value each of float, text and int. The label below repeats them as fixed text, so
        // change both together.
        Firebase::Parameters parameters;
        parameters["keyA"] = 1.0f;
        parameters["keyB"] = std::string("val2");
        parameters["keyC"] = 15;
        Add::AddLabel(factory, R"(valueDict =  { { "keyA", 1.0f }, { "keyB", "val2" }, { "keyC", 15 } };)");
        Add::AddLabel(factory, R"(Core.GetService<IFirebaseService>().LogEvent("testEvent", valueDict)");
        // The labels appear even without a service. The first one then shows that none exists.
        if (service)
            service->LogEvent("testEvent", parameters);
    });
    Add::AddButton(factory, "Fetch Remote Config", [&factory] {
        const auto remote = Core::GetService<Firebase::IFirebaseRemoteConfigService>();
        if (!remote) {
            Log::Info("No FirebaseRemoteConfig");
            return;
        }
        remote->FetchRemoteConfig(
            [](const Firebase::RemoteValues& values) {
                base::LogInfo("[FirebaseTester]: Config Received :\n");
                for (const auto& [key, value] : values)
                    base::LogInfo("Firebase: " + key + "=" + value);
            },
            [] { base::LogInfo("[FirebaseTester]: Fetch failed"); });
        // Says only that the request was made. Its outcome is logged by one of the two callbacks.
        factory.LogResult("Core.GetService<IFirebaseRemoteConfigService>().FetchRemoteConfig(); called");
    });
}

} // namespace Halvern::TesterGUI::ORBKIT
