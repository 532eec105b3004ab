/*
 * Defines a Java proxy whose event method forwards its three arguments to a C++ delegate.
 */
#include "sdk/crosspromo/webview/AndroidCallbackHandler.h"

#include "platform/CrossPromotionPlugin.h"
#include "sdk/services/MainThreadListener.h"

namespace Halvern::CrossPromo {

AndroidCallbackHandler::AndroidCallbackHandler(AndroidAdEventReceivedDelegate delegate)
    : callback(std::move(delegate)), proxy(JavaObject::Make()) {
    // The lambda captures its own copy of the delegate, so later changes to the callback field do
    // not affect the proxy.
    proxy->Define(platform::crosspromotion::OnAdEventReceived,
                  OnMainThread([callback = callback](const JavaArguments& arguments) {
                      callback(arguments.at(0).AsText(), arguments.at(1).AsText(), arguments.at(2).AsText());
                  }));
}

} // namespace Halvern::CrossPromo
