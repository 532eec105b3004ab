// What the cross-promotion server and its web pages send back, read as the SDK reads each.
#include "sdk/core/json/Json.h"
#include "sdk/crosspromo/moregames/MoreGamesRecords.h"
#include "sdk/crosspromo/waterfall/ApiRecords.h"
#include "sdk/crosspromo/webview/WebViewPlugin.h"

namespace {

using namespace Halvern::CrossPromo;

template <class Read>
void Attempt(Read read) {
    try {
        read();
    } catch (const base::Error&) {
        // Malformed input is expected; anything else escaping is a fault.
    }
}

template <class Record>
void Deserialize(std::string_view text) {
    Attempt([&] { Halvern::Json::DeserializeFromString<std::shared_ptr<Record>>(text); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Deserialize<WaterfallSource::CrossPromoWaterfallResponse>(text);
    Deserialize<MoreGamesResponse>(text);
    Deserialize<MoreGamesClickCallbackData>(text);
    Deserialize<MoreGamesImpressionCallbackData>(text);
    Attempt([&] { WebEventData::FromJson(text); });
    Attempt([&] { WebAppImpressEvent::FromJson(text); });
    return 0;
}
