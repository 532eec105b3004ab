#pragma once

#include "sdk/core/config/ConfigNode.h"
#include "sdk/services/consent/IConsentView.h"

#include <set>

namespace Halvern::Privacy {

struct ConsentTypeViewConfiguration {
    static void Describe(base::TypeBuilder<ConsentTypeViewConfiguration>& type);

    ConsentType consentType = ConsentType::None;
    std::string consentViewTypeName; ///< Empty says that the advertising identifier is not asked for on this platform.
    bool askForConsentAutomatically = false;
};

class ConsentConfigNode : public ConfigNode {
public:
    static constexpr char ConfigKey[] = "consent";

    static void Describe(base::TypeBuilder<ConsentConfigNode>& type);
    std::string Key() const override { return ConfigKey; }

    std::vector<ConsentTypeViewConfiguration> consentTypeViewConfigurations;
};

/// Asks through the configured views at every start, legal consent first, and keeps the answers for the run. It is the
/// consent platform that remembers them and decides whether the player sees a screen.
class ConsentService : public CoreService, public IConsentService {
public:
    std::vector<Consent> GetConsents(ConsentType type) const override;
    ConsentStatus GetConsentStatus(const std::string& serviceId) const override;
    bool DidAskForConsent(ConsentType types) const override;
    Task<ConsentViewResult> AskForConsentAsync(ConsentType types) override;
    Task<ConsentViewResult> OpenConsentManagementAsync() override;

private:
    struct ViewInfo {
        const Type* viewType;
        ConsentType consentType;
    };

    void OnInitialize() override;
    void OnDeinitialize() override;
    void BuildViewInfos();
    void AskForConsentAutomatically();
    std::shared_ptr<IConsentView> CreateView(const ViewInfo& info, ConsentType requested) const;
    ConsentViewResult Refuse(std::string error) const;
    void Apply(const std::vector<Consent>& received);

    std::shared_ptr<ConsentConfigNode> configNode = std::make_shared<ConsentConfigNode>();
    OrderedMap<std::string, Consent> consents;
    std::vector<ViewInfo> consentViewInfos;
    ConsentType supportedConsentTypes = ConsentType::None;
    ConsentType askedTypes = ConsentType::None;
    base::Lifespan started; ///< An ask that outlasts a stop is dropped.
};

} // namespace Halvern::Privacy
