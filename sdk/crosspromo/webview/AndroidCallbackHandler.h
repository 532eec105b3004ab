#pragma once

#include "platform/bridge/JavaObject.h"
#include "sdk/core/Vocabulary.h"

namespace Halvern::CrossPromo {

/// The listener that the web-view plug-in reports a page's events to. It passes the ad id, the event id and the data
/// on as they came, on the main thread: at once when the plug-in calls from there, else in the next frame.
class AndroidCallbackHandler {
public:
    using AndroidAdEventReceivedDelegate =
        Callback<const std::string& /*adId*/, const std::string& /*eventId*/, const std::string& /*data*/>;

    explicit AndroidCallbackHandler(AndroidAdEventReceivedDelegate callback);

    /// What is handed to the plug-in's SetAdEventListener.
    const platform::JavaObjectPtr& Proxy() const { return proxy; }

    AndroidAdEventReceivedDelegate callback;

private:
    platform::JavaObjectPtr proxy;
};

} // namespace Halvern::CrossPromo
