#include "sdk/services/firebase/FirebaseRemoteConfigFoldout.h"

#include "sdk/core/Core.h"
#include "sdk/core/logging/Log.h"
#include "sdk/services/firebase/IFirebaseRemoteConfigService.h"
#include "sdk/testergui/ElementFactoryExtensions.h"

namespace Halvern::Firebase {

void FirebaseRemoteConfigFoldout::FillContent(TesterGUI::IElementFactory& factory) {
    TesterGUI::ElementFactoryExtensions::AddButton(factory, "Fetch Remote Config", [] {
        Log::Info("FirebaseRemoteConfigFoldout :: Fetch Remote Config");
        const auto remote = Core::GetService<IFirebaseRemoteConfigService>();
        if (!remote) {
            Log::Info("FirebaseRemoteConfigFoldout :: No FirebaseRemoteConfig");
            return;
        }
        remote->FetchRemoteConfig(
            [](const RemoteValues& values) {
                Log::Info("FirebaseRemoteConfigFoldout :: Config Received :\n");
                for (const auto& [key, value] : values)
                    Log::Info("FirebaseRemoteConfigFoldout :: " + key + "=" + value);
            },
            [] { Log::Info("FirebaseRemoteConfigFoldout :: Fetch failed"); });
    });
}

} // namespace Halvern::Firebase
