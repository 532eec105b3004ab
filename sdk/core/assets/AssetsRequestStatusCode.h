/*
 * Names the results an asset request can report, as plain integers.
 */
#pragma once

#include "sdk/core/Vocabulary.h"

namespace Halvern::Assets {

struct AssetsRequestStatusCode {
    // Also the value a request holds before it has ended, so ask IsDone and IsSuccessful before
    // reading it as a success.
    static constexpr int Success = 0;
    static constexpr int UnknownError = 1;
    static constexpr int ResourceSaveFailed = 100;
    static constexpr int NoSpaceOnDisk = 101;
    static constexpr int ResourceLoadFailed = 200;
    static constexpr int BadWebRequest = 400;
    static constexpr int WebRequestCanceled = 401;
    static constexpr int AlreadyDownloading = 402;
    static constexpr int ClientClosedRequest = 499;
    static constexpr int ServerError = 500;

    static NullableText GetMessage(int code);
    static int AnalyzeFileDownloaderStatusCode(int code);
};

} // namespace Halvern::Assets
