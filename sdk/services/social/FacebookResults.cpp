/*
 * Turns the SDK's raw answers into result records and their log text. The base constructor copies
 * the fields common to all answers, and the derived records add their own. Most texts end with the
 * shared base text; the login text is built separately to keep secrets out of it.
 */
#include "sdk/services/social/FacebookResults.h"

#include "base/text/Format.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Halvern::Facebook {
namespace {

const char* Flag(bool value) {
    return value ? "True" : "False";
}

const char* Presence(bool present) {
    return present ? "present" : "absent";
}

// Prints RawResult in full, so it does not suit records whose raw answer may hold tokens.
std::string BaseText(const char* kind, const Result& result) {
    return fmt::format("{} :: Error={}, Cancelled={}\nRawResult:\n{}\n", kind, result.Error, Flag(result.Cancelled),
                       result.RawResult);
}

} // namespace

Result::Result(const platform::IFacebookSdk::Result& answer)
    : Error(answer.error), Cancelled(answer.cancelled), ResultDictionary(answer.resultDictionary),
      RawResult(answer.rawResult) {}

std::string Result::ToString() const {
    return BaseText("Result", *this);
}

// A missing authentication token becomes empty text, which ToString shows as absent.
LoginResult::LoginResult(const platform::IFacebookSdk::Result& answer, bool isLoggedIn)
    : Result(answer), IsLoggedIn(isLoggedIn), AuthenticationTokenString(answer.authenticationToken.value_or("")) {
    // Without an access token, as after a cancelled login, the user id, token, expiry and
    // permissions keep their defaults.
    if (answer.accessToken) {
        UserId = answer.accessToken->userId;
        AccessTokenString = answer.accessToken->tokenString;
        ExpirationTime = answer.accessToken->expirationTime;
        Permissions = answer.accessToken->permissions;
    }
}

// Does not use BaseText, which would write out the raw answer. ToString is not virtual, so calling
// it through a Result reference would bypass this version.
std::string LoginResult::ToString() const {
    return fmt::format("LoginResult :: IsLoggedIn={}, UserId={}, ExpirationTime={}, Error={}, Cancelled={}\n"
                       "AuthenticationToken {}, AccessToken {}, RawResult {}\n",
                       Flag(IsLoggedIn), UserId, ExpirationTime.Format("yyyy-MM-dd HH:mm:ss"), Error, Flag(Cancelled),
                       Presence(!AuthenticationTokenString.empty()), Presence(!AccessTokenString.empty()),
                       Presence(!RawResult.empty()));
}

std::string GraphApiResult::ToString() const {
    return fmt::format("GraphApiResult :: HasTexture={}\n{}", Flag(HasTexture), BaseText("Result", *this));
}

std::string ShareResult::ToString() const {
    return "ShareResult :: PostId=" + PostId + "\n" + BaseText("Result", *this);
}

std::string InviteResult::ToString() const {
    // Recipients "11" and "22" are printed as "Recipients=11, 22"; an empty list prints nothing
    // after the equals sign.
    return fmt::format("InviteResult :: RequestId={}, Recipients={}\n{}", RequestId, fmt::join(Recipients, ", "),
                       BaseText("Result", *this));
}

} // namespace Halvern::Facebook
