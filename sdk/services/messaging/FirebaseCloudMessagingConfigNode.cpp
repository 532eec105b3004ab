/*
 * Exposes the push settings to the config system by field name and imports one of them, the manual
 * registration flag, from the older per-platform settings.
 */
#include "sdk/services/messaging/FirebaseCloudMessagingConfigNode.h"

#include "base/text/Numbers.h"
#include "base/types/TypeBuilder.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::Firebase::Configuration {

using Node = FirebaseCloudMessagingConfigNode;

void FirebaseCloudMessagingConfigNode::Describe(base::TypeBuilder<Node>& type) {
    type.Base<ConfigNode>()
        .Implements<IVantsdkConfigurationImportingConfigNode>()
        .Field("pushManual", &Node::pushManual)
        .Field("developmentForApsEnvironment", &Node::developmentForApsEnvironment)
        .Field("requestPermissionOnStart", &Node::requestPermissionOnStart);
}

bool FirebaseCloudMessagingConfigNode::ImportConfigurationFromVantsdk(const IVantsdkConfigurationImporter& importer) {
    const std::string key = "push_manual";
    const bool onAndroid = importer.ContainsKeyAndroid(key);
    const bool onIos = importer.ContainsKeyIos(key);
    // A key missing on both platforms counts as success and leaves pushManual unchanged.
    if (!onAndroid && !onIos)
        return true;
    const std::string android = onAndroid ? importer.GetValueAndroid(key) : "";
    const std::string ios = onIos ? importer.GetValueIos(key) : "";
    // The raw texts are compared, so "true" and "True" count as a disagreement, and pushManual is
    // left untouched.
    if (onAndroid && onIos && android != ios) {
        Log::ErrorFormat(
            "{0} error importing configuration from plist. Value of '{1}' in AndroidParameters '{2}' is not "
            "equal to value in iOS plist '{3}'. Make sure they are the same and import again.",
            "FirebaseCloudMessagingConfigNode", key, android, ios);
        return false;
    }
    // Android's value is taken when it exists, otherwise the iOS one. Text that does not parse as
    // a bool gives false rather than a failed import.
    pushManual = base::ParseBool(onAndroid ? android : ios).value_or(false);
    return true;
}

} // namespace Halvern::Firebase::Configuration
