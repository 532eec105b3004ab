#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/Json.h"
#include "platform/Installed.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The social network's SDK, as the publisher's social service calls it. Every answer comes on the main thread, in
/// a later frame.
class IFacebookSdk {
public:
    struct InitOptions {
        std::string appId;
        std::string clientToken;
        bool cookie = true;
        bool logging = false;
        bool status = true;
        bool xfbml = false;
        std::string locale = "en_US";
    };

    struct AccessToken {
        std::string tokenString;
        std::string userId;
        base::DateTime expirationTime;
        std::vector<std::string> permissions;
    };

    /// An answer of any request; each request fills in its own part.
    struct Result {
        std::string error; ///< Empty on success.
        bool cancelled = false;
        std::string rawResult;
        base::Json::Object resultDictionary;

        std::optional<AccessToken> accessToken;         ///< Of a login.
        std::optional<std::string> authenticationToken; ///< Of a login.
        base::Json::Array resultList;                   ///< Of a Graph request whose answer is a list.
        std::string postId;                             ///< Of a share.
        std::string requestId;                          ///< Of an invite.
        std::vector<std::string> recipients;            ///< Of an invite.
    };
    using Answer = base::Callback<const Result&>;

    enum class HttpMethod { GET, POST, DELETE };

    virtual ~IFacebookSdk() = default;

    /// hideGame is told whether the SDK's own screen now covers the game.
    virtual void Init(const InitOptions& options, base::Callback<bool> hideGame, base::Callback<> completed) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const std::optional<base::Json::Object>& parameters) = 0;
    virtual void LogPurchase(float value, const std::string& currency,
                             const std::optional<base::Json::Object>& parameters) = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, Answer answer) = 0;
    virtual void LogInWithPublishPermissions(const std::vector<std::string>& permissions, Answer answer) = 0;
    virtual void LogOut() = 0;
    virtual void Api(const std::string& query, HttpMethod method, Answer answer,
                     const base::OrderedMap<std::string, std::string>& formData) = 0;
    virtual void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                           Answer answer) = 0;
    virtual void AppRequest(const std::string& message, Answer answer) = 0;

    virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

} // namespace platform
