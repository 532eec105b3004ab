#pragma once

#include "sdk/core/Vocabulary.h"

namespace Halvern::Web {

struct FileDownloaderStatusCode {
    static constexpr int Success = 0;
    static constexpr int UnknownError = 1;
    static constexpr int Timeout = 2;
    static constexpr int FileSaveFailed = 100;
    static constexpr int NoSpaceOnDisk = 101;
    static constexpr int FileAlreadyExist = 102;
    static constexpr int BadWebRequest = 400;
    static constexpr int WebRequestCanceled = 401;
    static constexpr int ServerError = 500;

    static NullableText GetMessage(int code);
    static int AnalyzeHttpStatusCode(int status) {
        return status / 100 == 2 ? Success : status / 100 == 5 ? ServerError : BadWebRequest;
    }
};

} // namespace Halvern::Web
