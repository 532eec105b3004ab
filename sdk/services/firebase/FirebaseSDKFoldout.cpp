#include "sdk/services/firebase/FirebaseSDKFoldout.h"

#include "sdk/core/Core.h"
#include "sdk/core/logging/Log.h"
#include "sdk/services/firebase/IFirebaseService.h"
#include "sdk/testergui/ElementFactoryExtensions.h"

namespace Halvern::Firebase {

void FirebaseSDKFoldout::FillContent(TesterGUI::IElementFactory& factory) {
    TesterGUI::ElementFactoryExtensions::AddButton(factory, "Test Event", [] {
        Log::Info("FirebaseSDKFoldout :: Test Event");
        if (const auto analytics = Core::GetService<IFirebaseService>())
            analytics->LogEvent("testEvent", Parameters{{"keyA", 1.0f}, {"keyB", std::string("val2")}, {"keyC", 15}});
    });
}

} // namespace Halvern::Firebase
