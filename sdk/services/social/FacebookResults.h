#pragma once

#include "platform/IFacebookSdk.h"

#include <string>
#include <vector>

namespace Halvern::Facebook {

/// What every answer of the social SDK carries.
struct Result {
    Result() = default;
    explicit Result(const platform::IFacebookSdk::Result& answer);

    std::string Error; ///< Empty on success.
    bool Cancelled = false;
    base::Json::Object ResultDictionary;
    std::string RawResult;

    std::string ToString() const;
};

struct LoginResult : Result {
    LoginResult() = default;
    /// IsLoggedIn is the SDK's state at the moment of the answer.
    LoginResult(const platform::IFacebookSdk::Result& answer, bool isLoggedIn);

    bool IsLoggedIn = false;
    std::string AuthenticationTokenString;
    std::string UserId;
    std::string AccessTokenString;
    base::DateTime ExpirationTime;
    std::vector<std::string> Permissions;

    /// Shows the tokens and the raw answer only as present or absent.
    std::string ToString() const;
};

struct GraphApiResult : Result {
    explicit GraphApiResult(const platform::IFacebookSdk::Result& answer)
        : Result(answer), ResultList(answer.resultList) {}

    base::Json::Array ResultList;
    bool HasTexture = false; ///< No answer here carries a picture.

    std::string ToString() const;
};

struct ShareResult : Result {
    explicit ShareResult(const platform::IFacebookSdk::Result& answer) : Result(answer), PostId(answer.postId) {}

    std::string PostId;

    std::string ToString() const;
};

struct InviteResult : Result {
    explicit InviteResult(const platform::IFacebookSdk::Result& answer)
        : Result(answer), RequestId(answer.requestId), Recipients(answer.recipients) {}

    std::string RequestId;
    std::vector<std::string> Recipients;

    std::string ToString() const;
};

} // namespace Halvern::Facebook
