#pragma once

#include "sdk/core/services/CoreService.h"

namespace Halvern::Privacy {

/// Flags.
enum class ConsentType { None = 0, Legal = 1, AdvertisingIdentifier = 2, All = 3 };
enum class ConsentStatus { Unknown, Granted, Denied, Unavailable };

constexpr ConsentType operator|(ConsentType a, ConsentType b) {
    return ConsentType(int(a) | int(b));
}

constexpr bool Includes(ConsentType mask, ConsentType types) {
    return (mask | types) == mask;
}

struct Consent {
    ConsentType Type = ConsentType::None;
    std::string ServiceIdentifier; ///< How the consent platform knows the outside service.
    ConsentStatus Status = ConsentStatus::Unknown;
};

struct ConsentViewResult {
    std::string Error; ///< Empty on success.
    OrderedMap<ConsentType, std::string> ConsentErrors;
    std::vector<Consent> Consents;
};

/// A service that holds one consent flag of its own.
class IConsentConsumer {
public:
    virtual ~IConsentConsumer() = default;
    virtual bool HasConsent() const = 0;
    virtual Event<bool>& HasConsentChanged() = 0;
};

class IConsentService : public virtual ICoreService {
public:
    virtual std::vector<Consent> GetConsents(ConsentType type) const = 0;
    virtual ConsentStatus GetConsentStatus(const std::string& serviceId) const = 0;
    virtual bool DidAskForConsent(ConsentType types) const = 0;
    virtual Task<ConsentViewResult> AskForConsentAsync(ConsentType types) = 0;
    /// Lets the player change earlier choices.
    virtual Task<ConsentViewResult> OpenConsentManagementAsync() = 0;

    /// After the consents of that type are stored.
    Event<ConsentType> ConsentChanged;
    Event<ConsentType, const std::string&, ConsentStatus> ConsentStatusChanged;
    Event<const std::string&> AskForConsentFailed;
};

} // namespace Halvern::Privacy
