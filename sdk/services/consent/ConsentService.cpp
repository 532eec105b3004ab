/*
 * Runs the configured consent views one after another, merges their answers and tells listeners
 * what changed. Startup turns the configuration into a list of view types with their consent
 * flags, then asks for the types marked as automatic. An ask creates a new view for each matching
 * entry, waits for it, and passes the collected consents to Apply, which stores them and raises
 * the events. The flag masks built at startup decide which asks are accepted, so they must be
 * ready before the first ask. A stop while a view is open keeps its late answer out of the stored
 * state.
 */
#include "sdk/services/consent/ConsentService.h"

#include "sdk/core/Core.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/types/ReflectionUtility.h"
#include "sdk/services/advertisingid/IAdvertisingIdService.h"

namespace Halvern::Privacy {
namespace {

using base::NameOf;
using enum ConsentType;

// Clears bits: All (3) without Legal (1) leaves AdvertisingIdentifier (2), and removing a flag
// that is not set changes nothing.
ConsentType Without(ConsentType types, ConsentType removed) {
    return ConsentType(int(types) & ~int(removed));
}

// Text for the log only. An error takes the place of the consent lines.
std::string Describe(const ConsentViewResult& result) {
    if (!result.Error.empty())
        return "an error: '" + result.Error + "'.";
    std::string lines;
    for (const Consent& consent : result.Consents)
        lines += fmt::format("\n{} : {} : {}", NameOf(consent.Type), consent.ServiceIdentifier, NameOf(consent.Status));
    return lines;
}

} // namespace

void ConsentTypeViewConfiguration::Describe(base::TypeBuilder<ConsentTypeViewConfiguration>& type) {
    type.Field("consentType", &ConsentTypeViewConfiguration::consentType)
        .Field("consentViewTypeName", &ConsentTypeViewConfiguration::consentViewTypeName)
        .Field("askForConsentAutomatically", &ConsentTypeViewConfiguration::askForConsentAutomatically);
}

void ConsentConfigNode::Describe(base::TypeBuilder<ConsentConfigNode>& type) {
    type.Base<ConfigNode>().Field("consentTypeViewConfigurations", &ConsentConfigNode::consentTypeViewConfigurations);
}

void ConsentService::OnInitialize() {
    // Without the node no view is known, so supportedConsentTypes stays None and an ask for any
    // real type is refused.
    if (!Core::Config()->ContainsKey(ConsentConfigNode::ConfigKey))
        return Log::Error("'ConsentConfigNode' is not set up. This is required for ConsentService to work.");
    configNode = Core::Config()->GetConfigNode<ConsentConfigNode>(ConsentConfigNode::ConfigKey);
    // Has to run before the automatic ask, which is checked against the mask filled here.
    BuildViewInfos();
    AskForConsentAutomatically();
}

void ConsentService::OnDeinitialize() {
    consentViewInfos.clear();
    supportedConsentTypes = askedTypes = None;
    // Ends the Life that running asks took from Current, which is how they notice the stop once
    // their view answers.
    started.Renew();
}

// Entries that name the same view type are merged, so that view is shown once per ask. Two entries
// for one view, Legal (1) and AdvertisingIdentifier (2), give a single ViewInfo with the mask 3.
void ConsentService::BuildViewInfos() {
    for (const ConsentTypeViewConfiguration& entry : configNode->consentTypeViewConfigurations) {
        // An entry without a view is a valid setting that GetConsents reads, so it is passed over
        // without an error.
        if (entry.consentViewTypeName.empty())
            continue;
        const Type* type = ReflectionUtility::GetTypeIncludingFormerNames(entry.consentViewTypeName);
        if (!type || !type->Is(base::TypeOf<IConsentView>())) {
            Log::ErrorFormat("ConsentService consent view type '{0}' not found. Check 'ConsentConfigNode'.",
                             entry.consentViewTypeName);
            continue;
        }
        const auto known = std::ranges::find(consentViewInfos, type, &ViewInfo::viewType);
        ViewInfo& info = known != consentViewInfos.end() ? *known : consentViewInfos.emplace_back(type, None);
        info.consentType = info.consentType | entry.consentType;
        // Reached only for a view type that was found, so a misspelt name adds nothing to the
        // supported types.
        supportedConsentTypes = supportedConsentTypes | entry.consentType;
    }
    // Views that cover legal consent move to the front, and the configured order is kept within
    // both groups. The loop in AskForConsentAsync relies on this order.
    std::ranges::stable_partition(consentViewInfos,
                                  [](const ViewInfo& info) { return Includes(info.consentType, Legal); });
}

void ConsentService::AskForConsentAutomatically() {
    Log::Info("ConsentService AskForConsentAutomatically");
    ConsentType types = None;
    for (const ConsentTypeViewConfiguration& entry : configNode->consentTypeViewConfigurations) {
        // An entry without a view has nothing to show, and its type would make the whole ask
        // unsupported.
        if (entry.askForConsentAutomatically && !entry.consentViewTypeName.empty())
            types = types | entry.consentType;
    }
    // The task is not awaited, so the outcome of the automatic ask is seen through the events.
    if (types != None)
        AskForConsentAsync(types);
}

Task<ConsentViewResult> ConsentService::AskForConsentAsync(ConsentType types) {
    // All or nothing: with only Legal (1) supported, an ask for All (3) is refused before any view
    // is shown.
    if (!Includes(supportedConsentTypes, types)) {
        Log::ErrorFormat("ConsentService AskForConsentAsync unable to ask for consent of type '{0}'. Supported consent "
                         "types are '{1}'. Configure consent views for missing types in 'ConsentConfigNode'.",
                         NameOf(Without(types, supportedConsentTypes)), NameOf(supportedConsentTypes));
        co_return Refuse("Unable to ask for consent. Unsupported consent type.");
    }

    // Taken before the first wait, so that the check after each view compares against the run in
    // which the ask began.
    const base::Life run = started.Current();
    // A copy, because OnDeinitialize can clear the member while this coroutine waits, which would
    // break the loop.
    const std::vector<ViewInfo> infos = consentViewInfos;
    ConsentViewResult total;
    for (const ViewInfo& info : infos) {
        // Skips a view that shares no flag with the ask. For types 1 and a view with 2, nothing is
        // removed and the view is skipped; for a view with 3 the remainder is 0 and it is shown.
        if (Without(types, info.consentType) == types)
            continue;
        const std::shared_ptr<IConsentView> view = CreateView(info, types);
        if (!view)
            co_return Refuse("Configuration error. Invalid consent type for view.");
        const ConsentViewResult result = co_await view->Show();
        // Must come straight after the wait, before any member is changed or event raised for a
        // run that has ended.
        if (!run.IsAlive())
            throw base::CancelledError();
        Log::Info([&] {
            return fmt::format("ConsentService AskForConsentAsync for type {} using view {}. Result is {}",
                               NameOf(info.consentType), info.viewType->ShortName(), Describe(result));
        });

        if (result.Error.empty()) {
            total.Consents.insert(total.Consents.end(), result.Consents.begin(), result.Consents.end());
        } else {
            // A failed view counts as asked too. For a successful one, Apply sets the flags from
            // the consents it returned.
            askedTypes = askedTypes | info.consentType;
            AskForConsentFailed(result.Error);
            // The loop goes on after a failure, so later views are still shown and the caller gets
            // both their consents and the errors by type.
            total.ConsentErrors[info.consentType] = result.Error;
            total.Error = "Error while showing consents in at least one consent view.";
        }
    }
    // Stored only after the last view, so a stop halfway through leaves the stored consents
    // untouched.
    Apply(total.Consents);
    co_return total;
}

std::shared_ptr<IConsentView> ConsentService::CreateView(const ViewInfo& info, ConsentType requested) const {
    Log::InfoFormat("ConsentService AskForConsentAsync for type {0} using view {1}.", NameOf(info.consentType),
                    info.viewType->ShortName());
    auto view = ReflectionUtility::CreateInstance(info.viewType).As<IConsentView>();
    // The view must support all the flags configured for it, not just the requested ones. The
    // requested types serve only the error text.
    if (Includes(view->SupportedConsentTypes(), info.consentType))
        return view;
    Log::ErrorFormat("ConsentService AskForConsentAsync '{0}' does not support consent types '{1}'. Asking for consent "
                     "type '{2}' failed. Fix configuration in 'ConsentConfigNode'.",
                     info.viewType->ShortName(), NameOf(Without(requested, view->SupportedConsentTypes())),
                     NameOf(requested));
    return nullptr;
}

ConsentViewResult ConsentService::Refuse(std::string error) const {
    // The event has to come before the move, which empties the text.
    AskForConsentFailed(error);
    return {std::move(error)};
}

Task<ConsentViewResult> ConsentService::OpenConsentManagementAsync() {
    const auto info = std::ranges::find(consentViewInfos, Legal, &ViewInfo::consentType);
    if (info == consentViewInfos.end())
        co_return ConsentViewResult{"Unable to open consent management: legal consent view is not configured."};

    const base::Life run = started.Current();
    const auto view = ReflectionUtility::CreateInstance(info->viewType).As<IConsentView>();
    const ConsentViewResult result = co_await view->ShowLegalConsentManagement();
    // After a stop the caller still gets the result, but nothing is stored, whereas
    // AskForConsentAsync throws in that case.
    if (run.IsAlive() && result.Error.empty())
        Apply(result.Consents);
    co_return result;
}

// Raises ConsentStatusChanged for each consent and then ConsentChanged once for each type. Three
// legal consents give three status events and one ConsentChanged(Legal), by which time all three
// are stored. A handler of the status event may run before the later entries are in.
void ConsentService::Apply(const std::vector<Consent>& received) {
    std::vector<ConsentType> changed;
    for (const Consent& consent : received) {
        if (std::ranges::count(changed, consent.Type) == 0)
            changed.push_back(consent.Type);
        askedTypes = askedTypes | consent.Type;
        // A consent without an identifier has no key to be stored under, yet it still marks its
        // type as asked and raises both events. For a repeated identifier the last entry wins.
        if (!consent.ServiceIdentifier.empty())
            consents[consent.ServiceIdentifier] = consent;
        ConsentStatusChanged(consent.Type, consent.ServiceIdentifier, consent.Status);
    }
    for (const ConsentType type : changed)
        ConsentChanged(type);
}

std::vector<Consent> ConsentService::GetConsents(ConsentType type) const {
    std::vector<Consent> found;
    if (type == Legal) {
        for (const auto& [id, consent] : consents) {
            if (consent.Type == Legal)
                found.push_back(consent);
        }
    } else if (type == AdvertisingIdentifier) {
        // The entry without a view decides the answer here, so the advertising identifier service
        // is not consulted.
        const bool neverAsked = std::ranges::any_of(configNode->consentTypeViewConfigurations, [](const auto& entry) {
            return entry.consentType == AdvertisingIdentifier && entry.consentViewTypeName.empty();
        });
        found.push_back({type, "",
                         neverAsked
                             ? ConsentStatus::Unavailable
                             : Core::GetService<AdvertisingId::IAdvertisingIdService>()->GetCachedConsentStatus()});
    } else {
        // Reached for None and All: the method takes exactly one type and otherwise returns an
        // empty list.
        Log::Warning("ConsentService GetConsents invalid 'consentType'. GetConsents method does not support "
                     "'consentType' parameter in form of bitmask.");
    }
    return found;
}

ConsentStatus ConsentService::GetConsentStatus(const std::string& serviceId) const {
    const Consent* consent = consents.Find(serviceId);
    // Unknown means that no answer is stored under this identifier, which differs from a stored
    // Denied.
    return consent ? consent->Status : ConsentStatus::Unknown;
}

bool ConsentService::DidAskForConsent(ConsentType types) const {
    // None needs its own test because every mask includes it. With only Legal (1) asked, a query
    // for All (3) is false, since all the requested flags must be set.
    return types != None && Includes(askedTypes, types);
}

} // namespace Halvern::Privacy
