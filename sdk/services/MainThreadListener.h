#pragma once

#include "platform/bridge/Bridge.h"
#include "sdk/core/frame/ThreadUtility.h"

namespace Halvern {

using platform::Bridge, platform::JavaArguments, platform::JavaObject, platform::JavaObjectPtr;

/// A listener's method that a plug-in may call on any thread. The handler runs on the main thread, if its owner lives.
inline auto OnMainThread(Callback<const JavaArguments&> handler) {
    return
        [handler](const JavaArguments& arguments) { ThreadUtility::ExecuteOnMainThread([=] { handler(arguments); }); };
}

} // namespace Halvern
