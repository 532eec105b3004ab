/*
 * Exposes the social SDK's settings to the config system by field name and imports the display
 * name and application id from the older per-platform settings.
 */
#include "sdk/services/social/FacebookConfigNode.h"

#include "base/types/TypeBuilder.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::Facebook::Configuration {
namespace {

// Treats an empty value like a missing key: Android "" with iOS "123" stores "123". Only two
// different non-empty values fail, and then the target keeps its old value.
bool Import(const IVantsdkConfigurationImporter& importer, const std::string& key, std::string& into) {
    const std::string android = importer.ContainsKeyAndroid(key) ? importer.GetValueAndroid(key) : "";
    const std::string ios = importer.ContainsKeyIos(key) ? importer.GetValueIos(key) : "";
    if (!android.empty() && !ios.empty() && android != ios) {
        Log::ErrorFormat(
            "{0} error importing configuration from plist. Value of '{1}' in AndroidParameters '{2}' is not "
            "equal to value in iOS plist '{3}'. Make sure they are the same and import again.",
            "FacebookConfigNode", key, android, ios);
        return false;
    }
    // With no value on either platform the setting stays as it is, and the import still succeeds.
    if (!android.empty() || !ios.empty())
        into = android.empty() ? ios : android;
    return true;
}

} // namespace

using Node = FacebookConfigNode;

void FacebookConfigNode::Describe(base::TypeBuilder<Node>& type) {
    type.Base<ConfigNode>()
        .Implements<IVantsdkConfigurationImportingConfigNode>()
        .Field("appId", &Node::appId)
        .Field("displayName", &Node::displayName)
        .Field("clientToken", &Node::clientToken)
        .Field("initializeAutomatically", &Node::initializeAutomatically)
        .Field("cookie", &Node::cookie)
        .Field("status", &Node::status)
        .Field("xfbml", &Node::xfbml)
        .Field("enableContentProvider", &Node::enableContentProvider);
}

bool FacebookConfigNode::ImportConfigurationFromVantsdk(const IVantsdkConfigurationImporter& importer) {
    // The && stops at the first failure, so a conflicting display name leaves the id unread. If
    // only the id conflicts, the display name has already been replaced although the import
    // returns false.
    return Import(importer, "Facebook_displayName", displayName) && Import(importer, "Facebook_appId", appId);
}

} // namespace Halvern::Facebook::Configuration
