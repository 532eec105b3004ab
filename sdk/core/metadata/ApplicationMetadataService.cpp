/*
 * Serves the application's identifier and its legal links, and registers the metadata types.
 * OnInitialize fetches the configuration node once, and each request for a link then goes through
 * Urls, which picks the entry for the device's language or the general links. The node also moves
 * retired report endpoints to the current default.
 */
#include "sdk/core/metadata/ApplicationMetadataService.h"

#include "base/text/Text.h"
#include "platform/Device.h"
#include "sdk/core/Core.h"
#include "sdk/core/metadata/BuildInfo.h"
#include "sdk/core/metadata/SystemLocaleProvider.h"
#include "sdk/core/services/ServiceAttributes.h"

namespace Halvern::Metadata {

using Node = ApplicationMetadataConfigNode;

void LocalizedPrivacyPolicyUrls::Describe(base::TypeBuilder<LocalizedPrivacyPolicyUrls>& type) {
    type.Field("isoLanguageCode", &LocalizedPrivacyPolicyUrls::isoLanguageCode)
        .Field("privacyPolicyUrl", &LocalizedPrivacyPolicyUrls::privacyPolicyUrl)
        .Field("termsOfServiceUrl", &LocalizedPrivacyPolicyUrls::termsOfServiceUrl);
}

void ApplicationMetadataConfigNode::Describe(base::TypeBuilder<Node>& type) {
    type.Base<ConfigNode>()
        .Field("companyIndex", &Node::companyIndex, DontSerializeToJson{})
        .Field("useCustomUrls", &Node::useCustomUrls, DontSerializeToJson{})
        .Field("termsOfServiceUrl", &Node::termsOfServiceUrl)
        .Field("privacyPolicyUrl", &Node::privacyPolicyUrl)
        .Field("localizedUrls", &Node::localizedUrls)
        .Field("advertisingAttributionReportEndpoint", &Node::advertisingAttributionReportEndpoint,
               DontSerializeToJson{})
        .Field("appStoreId", &Node::appStoreId, DontSerializeToJson{});
}

// Returns true only when the endpoint was replaced. The comparison is exact, so a custom endpoint
// is left as it is.
bool ApplicationMetadataConfigNode::UpgradeVersion() {
    std::string& endpoint = advertisingAttributionReportEndpoint;
    const bool retired = endpoint == "https://skadnetwork.halvern.test" || endpoint == "https://skan.halvern.test";
    if (retired)
        endpoint = DefaultReportEndpoint;
    return retired;
}

// Until this has run, the identifier is empty and the links come from a default node, whose links
// are empty too.
void ApplicationMetadataService::OnInitialize() {
    applicationIdentifier = platform::Device::Current().applicationId;
    configNode = Core::Config()->GetConfigNode<Node>(Node::ConfigKey);
}

LocalizedPrivacyPolicyUrls ApplicationMetadataService::Urls() const {
    for (const LocalizedPrivacyPolicyUrls& urls : configNode->localizedUrls) {
        // Only the configured code is lowered, so "DE" in the configuration matches a device
        // language of "de". The first match wins and is returned whole: an empty link in it is not
        // filled from the general ones.
        if (base::ToLower(urls.isoLanguageCode) == SystemLocaleProvider::CultureInfo().twoLetterIsoLanguageName)
            return urls;
    }
    // The empty language code marks the general links, which belong to no language.
    return {"", configNode->privacyPolicyUrl, configNode->termsOfServiceUrl};
}

std::string ApplicationMetadataService::GetPrivacyPolicyUrl(bool shouldGetMobileView) const {
    // The suffix is appended as it stands, so a link ending in "/privacy" becomes
    // "/privacy?layout=mobile".
    return Urls().privacyPolicyUrl + (shouldGetMobileView ? MobileViewUrlSuffix : "");
}

std::string ApplicationMetadataService::GetTermsOfServiceUrl(bool shouldGetMobileView) const {
    return Urls().termsOfServiceUrl + (shouldGetMobileView ? MobileViewUrlSuffix : "");
}

// Registers the build information node as well, although it lives in another namespace.
void RegisterMetadataTypes() {
    const ModuleTypes types("Core");
    types.Class<JenkinsJobStarter::BuildInfoConfigNode>("Halvern.JenkinsJobStarter.BuildInfoConfigNode");
    types.Class<Node>("Halvern.Metadata.Configuration.ApplicationMetadataConfigNode");
    types.Interface<IApplicationMetadataService, ICoreService>("Halvern.Metadata.IApplicationMetadataService",
                                                               ServiceIdentifyingTypeAttribute{});
    types.Class<ApplicationMetadataService, CoreService, IApplicationMetadataService>(
        "Halvern.Metadata.ApplicationMetadataService", RequiredServicesAttribute{});
}

} // namespace Halvern::Metadata
