/*
 * Declares the service that gives out the application's identifier and legal links, and the
 * configuration node behind it. The node holds general links plus a list of links by language, and
 * the service shares ownership of the node and reads it at each request. Callers use the
 * interface, whose default arguments ask for the plain link rather than the mobile one.
 */
#pragma once

#include "sdk/core/config/ConfigTooling.h"
#include "sdk/core/services/CoreService.h"

namespace Halvern::Metadata {

class IApplicationMetadataService : public virtual ICoreService {
public:
    // The application id that the device reports, read once at initialization.
    virtual std::string StoreApplicationIdentifier() const = 0;
    /// In the device's language, where the configuration has a link for it.
    virtual std::string GetPrivacyPolicyUrl(bool shouldGetMobileView = false) const = 0;
    virtual std::string GetTermsOfServiceUrl(bool shouldGetMobileView = false) const = 0;
};

// The links for one language. The service also returns its general links in this form, with an
// empty code.
struct LocalizedPrivacyPolicyUrls {
    static void Describe(base::TypeBuilder<LocalizedPrivacyPolicyUrls>& type);

    // Compared with the device's two-letter language name, regardless of the case used here.
    std::string isoLanguageCode;
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
};

class ApplicationMetadataConfigNode : public ConfigNode, public IVersionedConfigNode {
public:
    static constexpr char ConfigKey[] = "core_applicationMetadata";
    static constexpr char DefaultReportEndpoint[] = "https://skadnetwork.appsflyer.test/";

    static void Describe(base::TypeBuilder<ApplicationMetadataConfigNode>& type);
    std::string Key() const override { return ConfigKey; }
    /// Replaces a retired report endpoint.
    bool UpgradeVersion() override;

    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
    std::vector<LocalizedPrivacyPolicyUrls> localizedUrls;

    // For the build tools; the configuration's text does not carry them.
    int companyIndex = 0;
    bool useCustomUrls = false;
    std::string advertisingAttributionReportEndpoint = DefaultReportEndpoint;
    NullableText appStoreId;
};

class ApplicationMetadataService : public CoreService, public IApplicationMetadataService {
public:
    static constexpr char MobileViewUrlSuffix[] = "?layout=mobile";

    std::string StoreApplicationIdentifier() const override { return applicationIdentifier; }
    std::string GetPrivacyPolicyUrl(bool shouldGetMobileView) const override;
    std::string GetTermsOfServiceUrl(bool shouldGetMobileView) const override;

private:
    void OnInitialize() override;
    void OnDeinitialize() override {}
    LocalizedPrivacyPolicyUrls Urls() const;

    // Starts as a default node, never null, so the getters can be called before initialization.
    std::shared_ptr<ApplicationMetadataConfigNode> configNode = std::make_shared<ApplicationMetadataConfigNode>();
    std::string applicationIdentifier;
};

void RegisterMetadataTypes();

} // namespace Halvern::Metadata
