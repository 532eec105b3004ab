/*
 * Gives status codes their texts and translates the codes of the file downloader into those of
 * asset requests. The two sets are separate, so a downloader code has to be translated before
 * GetMessage is asked about it.
 */
#include "sdk/core/assets/AssetsRequestStatusCode.h"

#include "sdk/core/web/FileDownloaderStatusCode.h"

namespace Halvern::Assets {

NullableText AssetsRequestStatusCode::GetMessage(int code) {
    // Callers dereference the result for codes they set themselves, so each such code needs an
    // entry here; a code without one gives null.
    const OrderedMap<int, const char*> messages{
        {Success, "Loading the resource has loaded successfully."},
        {UnknownError, "Unknown assets request error."},
        {ResourceSaveFailed, "Unknown error while saving the resource on disk."},
        {NoSpaceOnDisk, "Not enough space on disk to save the resource."},
        {ResourceLoadFailed, "Unknown error while loading the resource to memory."},
        {BadWebRequest, "Invalid web request. Check settings of the resource variant in the config."},
        {WebRequestCanceled, "Web request has been cancelled."},
        {AlreadyDownloading, "Already downloading the assets resource by another request."},
        {ClientClosedRequest, "Client closed the request."},
        {ServerError, "Unknown server error."}};
    return messages.Contains(code) ? NullableText(*messages.Find(code)) : std::nullopt;
}

int AssetsRequestStatusCode::AnalyzeFileDownloaderStatusCode(int code) {
    using Download = Web::FileDownloaderStatusCode;
    switch (code) {
    case Download::Success:
        return Success;
    // Two causes become one: a file that could not be written and one that was in the way both
    // give 100.
    case Download::FileSaveFailed:
    case Download::FileAlreadyExist:
        return ResourceSaveFailed;
    case Download::NoSpaceOnDisk:
        return NoSpaceOnDisk;
    case Download::BadWebRequest:
        return BadWebRequest;
    case Download::WebRequestCanceled:
        return WebRequestCanceled;
    case Download::ServerError:
        return ServerError;
    // Downloader codes not listed above end as 1.
    default:
        return UnknownError;
    }
}

} // namespace Halvern::Assets
