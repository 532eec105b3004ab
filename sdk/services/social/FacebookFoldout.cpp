/*
 * Builds the tester controls for the social SDK: one group to initialize it and one to log in,
 * query the state and log out. Results go to the log rather than to the panel.
 */
#include "sdk/services/social/FacebookFoldout.h"

#include "sdk/core/Core.h"
#include "sdk/core/logging/Log.h"
#include "sdk/services/social/IFacebookService.h"
#include "sdk/testergui/ElementFactoryExtensions.h"

namespace Halvern::Facebook {

void FacebookFoldout::FillContent(TesterGUI::IElementFactory& factory) {
    using Add = TesterGUI::ElementFactoryExtensions;
    // Asks the core at each press rather than once, so buttons built before the service exists
    // still work later. The buttons copy this lambda because they outlive FillContent.
    const auto service = [] { return Core::GetService<IFacebookService>(); };

    const auto initialize = Add::AddSubFactory(factory, "Initialize");
    Add::AddButton(*initialize, "Initialize", [service] {
        if (const auto facebook = service())
            facebook->InitializeSdk();
    });

    // The record's text shows the tokens only as present or absent.
    const auto login = Add::AddSubFactory(factory, "Login");
    Add::AddButton(*login, "Login", [service] {
        // Requests login with an empty first argument; the outcome is logged when the SDK's answer
        // arrives.
        if (const auto facebook = service())
            facebook->FacebookLogin({}, [](const LoginResult& result) {
                Log::InfoFormat("FACEBOOK LOGGED IN? :: {0} whole result {1}", result.IsLoggedIn, result.ToString());
            });
    });
    Add::AddButton(*login, "Is Login In", [service] {
        if (const auto facebook = service())
            Log::InfoFormat("FACEBOOK LOGGED IN? :: {0}", facebook->IsLoggedIn());
    });
    Add::AddButton(*login, "Logout", [service] {
        if (const auto facebook = service())
            facebook->FacebookLogout();
    });
}

} // namespace Halvern::Facebook
