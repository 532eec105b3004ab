#pragma once

#include "sdk/core/services/CoreService.h"
#include "sdk/services/social/FacebookResults.h"

namespace Halvern::Facebook {

using EventParameters = base::Json::Object;
using HttpMethod = platform::IFacebookSdk::HttpMethod;

/// Names of what a login may ask for.
namespace FacebookLoginPermissions {
constexpr char Email[] = "email";
constexpr char GamingProfile[] = "gaming_profile";
constexpr char GamingUserPicture[] = "gaming_user_picture";
constexpr char PublicProfile[] = "public_profile";
constexpr char UserAgeRange[] = "user_age_range";
constexpr char UserBirthday[] = "user_birthday";
constexpr char UserFriends[] = "user_friends";
constexpr char UserGender[] = "user_gender";
constexpr char UserHometown[] = "user_hometown";
constexpr char UserLink[] = "user_link";
constexpr char UserLocation[] = "user_location";
constexpr char UserMessengerContact[] = "user_messenger_contact";
} // namespace FacebookLoginPermissions

/// The social network: app events, purchases, login, Graph requests, sharing and invites. App events that come before
/// its SDK is ready wait for it; everything else is then refused with a warning.
class IFacebookService : public virtual ICoreService {
public:
    Event<> SdkInitialized;
    /// The SDK's own screen is about to cover the game.
    Event<> ViewWillShow;
    /// The SDK's own screen is gone.
    Event<> ViewClosed;

    virtual bool IsSdkInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void InitializeSdk() = 0;

    virtual void FacebookLogin(const std::vector<std::string>& permissions, Callback<const LoginResult&> callback) = 0;
    virtual void FacebookLogin(const std::vector<std::string>& permissions, bool readPermission,
                               Callback<const LoginResult&> callback) = 0;
    virtual void FacebookLogout() = 0;

    virtual void LogEvent(const std::string& logEventName) = 0;
    virtual void LogEvent(const std::string& logEventName, std::optional<float> valueToSum,
                          const std::optional<EventParameters>& parameters) = 0;
    virtual void LogPurchase(float purchaseValue, const std::string& currency) = 0;
    virtual void LogPurchase(float purchaseValue, const std::string& currency, const EventParameters& parameters) = 0;
    virtual void LogLevelEvent(int level) = 0;
    virtual void LogCompletedTutorial(const std::string& contentId, bool success) = 0;
    virtual void LogSpentCreditsEvent(const std::string& contentId, const std::string& contentType,
                                      float totalValue) = 0;

    virtual void GraphApiCall(const std::string& query, HttpMethod method,
                              Callback<const GraphApiResult&> callback) = 0;
    virtual void GraphApiCall(const std::string& query, HttpMethod method,
                              const OrderedMap<std::string, std::string>& formData,
                              Callback<const GraphApiResult&> callback) = 0;
    /// The link is an absolute address.
    virtual void ShareLink(const std::string& link, Callback<const ShareResult&> callback) = 0;
    virtual void Invite(const std::string& message, Callback<const InviteResult&> callback) = 0;
};

} // namespace Halvern::Facebook
