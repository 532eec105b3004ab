/*
 * Chooses between a mediation and a cross-promotion provider for an ad request, by show counts,
 * caps, expected revenue and readiness. SelectProvider puts both into a Request, Decide orders
 * them as selected and fallback, and Choose waits for remote settings, applies the revenue
 * threshold, answers immediate requests and then runs retry cycles. Awaited attempts on that pair
 * go through PrepareOrTimeout. OnFinished has to be told of finished shows, since its counters
 * decide when cross-promotion is due.
 */
#include "sdk/ads/selectors/OrbkitSelector.h"

#include "base/Clock.h"
#include "base/text/Text.h"
#include "sdk/ads/PrepareAsync.h"
#include "sdk/core/Core.h"

namespace Halvern::Advertisements::Selectors {
namespace {

using Row = OrbkitSelectorAdUnitConfig;

// The attribute wins over the type's short name. The name has to match the config row, the remote
// keys and the unit names tested in the constructor.
std::string UnitName(const Type& result) {
    const auto* name = result.attributes.Find<AdUnitNameAttribute>();
    return name ? name->adUnitName : std::string(result.ShortName());
}

/// Tells attribution why cross-promotion was chosen. Any other provider is left alone.
void Tag(const ProviderPtr& provider, const std::string& reason) {
    if (auto* crossPromo = dynamic_cast<ICrossPromoProvider*>(provider.get()))
        crossPromo->AddTrackingParameter("af_sub3", reason);
}

} // namespace

// {time} is replaced as text before base::Format runs, which leaves only numbered placeholders for
// the arguments.
void OrbkitSelectorBase::Note(std::string_view format, const auto&... arguments) const {
    Log::Info([&] {
        const std::string time = base::Format("Time since startup {0:F3}s", {base::Clock::RealTime()});
        return logPreamble + " " + base::Format(base::ReplaceAll(format, "{time}", time), {arguments...});
    });
}

OrbkitSelectorBase::OrbkitSelectorBase(const Type& result)
    : resultName(result.ShortName()), logPreamble("[OrbkitSelector:" + UnitName(result) + "]"),
      configNode(Core::Config()->GetConfigNode<OrbkitSelectorConfigNode>(OrbkitSelectorConfigNode::ConfigKey)),
      adUnitConfig(configNode->RowOf(UnitName(result))), importer(UnitName(result)) {
    // Without the import the importer's waiting flag stays down, and WaitForRemoteConfig returns
    // at once.
    if (configNode->importFirebaseConfig)
        importer.ImportConfig(*configNode);
    const std::string unit = UnitName(result);
    if (unit != "Interstitial" && unit != "Rewarded" && unit != "Banner") {
        Log::InfoFormat("[OrbkitSelector] No configuration found for {0}, creating default", resultName);
        adUnitConfig = std::make_shared<Row>();
    }
}

Task<ProviderPtr> OrbkitSelectorBase::SelectProvider(ProviderList providers, std::string placement, bool immediate,
                                                     base::CancellationToken token) {
    if (providers.empty()) {
        Note("No providers found, returning null.");
        co_return nullptr;
    }
    Note("Selecting from {0} providers, {time}", providers.size());
    // The steps below read the row without checking it, so a missing one is replaced by defaults
    // here.
    if (!adUnitConfig) {
        adUnitConfig = std::make_shared<Row>();
        Log::Error(logPreamble + " No configuration, creating a new one");
    }

    const ProviderPtr mediation = FindProvider(providers, false);
    const ProviderPtr crossPromo = FindProvider(providers, true);
    // The rules below need a provider of each kind. Otherwise the front provider is prepared on
    // its own, without mediationTimeout or retries.
    if (!mediation || !crossPromo) {
        Log::WarningFormat("{0} No {1} provider found for result {2}", logPreamble,
                           mediation ? "cross promo" : "mediation", resultName);
        co_return co_await PrepareAsync(providers.front(), placement, token);
    }

    Request request{placement, immediate, token, mediation, crossPromo};
    // Mediation gets retryCount attempts here. If they fail and the interval stays mediation-only,
    // RetryMediationLoop adds as many again, so a retryCount of 3 can mean 6 attempts.
    if (adUnitConfig->cpAdInterval == Row::MediationOnly) {
        for (int attempt = 0; attempt < adUnitConfig->retryCount; ++attempt) {
            if (const bool ready = co_await PrepareOrTimeout(mediation, request); ready)
                co_return mediation;
        }
        Note("Cross-Promo interval is set to -1, but we failed to prepare non-crosspromo after {0} retries. ",
             adUnitConfig->retryCount);
    }
    // Fixes the order before Choose waits for remote settings. Values that arrive during that wait
    // reach the later checks, but change this order only from the next request on.
    Decide(request);
    co_return co_await Choose(request);
}

void OrbkitSelectorBase::Decide(Request& request) const {
    const Row& row = *adUnitConfig;
    // A maximum below 1 means no limit. With a maximum of 2, a count of 1 still allows
    // cross-promotion and a count of 2 does not.
    request.crossPromoMaxImpressionsNotReached =
        row.crossPromoMaxNumber < 1 || crossPromoAdCounter < row.crossPromoMaxNumber;
    request.crossPromoNoFillOnly = row.cpAdInterval == Row::NoFillOnly;
    // The two special interval values are ruled out before the comparison. With an ordinary
    // interval of 3, counts of 0 to 2 are not due and 3 is.
    const bool isDue = !request.crossPromoNoFillOnly && row.cpAdInterval != Row::MediationOnly &&
                       nonCrossPromoAdCounter >= row.cpAdInterval;
    // Unless crossPromoPossibleFirst is set, a successful show from another provider has to come
    // first.
    request.prefersCrossPromo =
        isDue && (row.crossPromoPossibleFirst || firstNonCpFired) && request.crossPromoMaxImpressionsNotReached;
    // A request starts with mediation selected and cross-promotion as the fallback. Later steps
    // use prefersCrossPromo to tell which way round they are.
    if (request.prefersCrossPromo)
        std::swap(request.selected, request.fallback);
}

Task<ProviderPtr> OrbkitSelectorBase::Choose(Request request) {
    // It loads while the remote settings are awaited.
    request.selected->Prepare(request.placement);
    co_await WaitForRemoteConfig(request.token);
    // Read after the wait, because the remote settings may just have changed the interval.
    if (adUnitConfig->cpAdInterval == Row::MediationOnly)
        co_return co_await RetryMediationLoop(request);

    if (IsBelowRevenueThreshold(request)) {
        Note("Ad expected revenue (cpm) is below revenue threshold for {0}, it will now fallback to another provider.",
             ClassName(*request.selected));
        // If the fallback does not get ready in time, the low-revenue provider stays selected and
        // the normal steps go on.
        if (const bool ready = co_await PrepareOrTimeout(request.fallback, request); ready) {
            Tag(request.fallback, "ecpm-fill");
            co_return request.fallback;
        }
    }

    // Done before the returns below, since any of them may hand out cross-promotion.
    AddCpTrackingParameters(request);
    // Only readiness at this moment counts here. With neither provider ready, an immediate request
    // waits in the cycles like any other.
    if (request.immediate) {
        if (request.selected->IsReady())
            co_return request.selected;
        if (request.fallback->IsReady()) {
            Note("Immediate call is true, and fallback provider is ready, returning fallback provider: {time}");
            co_return request.fallback;
        }
        Note("Immediate call is true, but fallback provider is not ready, proceeding with normal procedure: {time}");
    }
    co_return co_await RunCycles(request);
}

// Polls once per frame and ends on arrival, cancellation or timeout; after a timeout the row is
// used as it stands. Seconds are scaled to match the limit, so 1.5 compares as 1500.
Task<> OrbkitSelectorBase::WaitForRemoteConfig(base::CancellationToken token) {
    const base::Stopwatch waited;
    while (!token.IsCancelled() && importer.IsWaitingForFirebaseConfig() &&
           waited.Seconds() * 1000 < configNode->firebaseConfigWaitTimeoutMs)
        co_await base::NextFrame();
}

// Has no pause between cycles, unlike RunCycles. Null comes only from cancellation; after the last
// cycle the selected provider is returned even if it is not ready.
Task<ProviderPtr> OrbkitSelectorBase::RetryMediationLoop(Request request) {
    Note("CrossPromo is disabled {time}");
    for (int cycle = 1; cycle <= adUnitConfig->retryCount; ++cycle) {
        if (request.token.IsCancelled()) {
            Note("Cancellation requested, returning null {time}");
            co_return nullptr;
        }
        Note("(CrossPromo is disabled)  starting cycle {0} of {1} preferred provider is {2} {time} immediate={3}",
             cycle, adUnitConfig->retryCount, ClassName(*request.selected), request.immediate);
        if (const bool ready = co_await PrepareOrTimeout(request.selected, request); ready)
            co_return request.selected;
    }
    Note(
        "(CrossPromo is disabled) Prepare has failed, but we still return mediation, as Cross-Promo is disbled {time}");
    co_return request.selected;
}

// Expected revenue is scaled by 1000, so 0.002 gives a cpm of 2, which is below a threshold of
// 2.5. Preferred cross-promotion is not judged by revenue.
bool OrbkitSelectorBase::IsBelowRevenueThreshold(const Request& request) const {
    const double cpm = request.selected->ExpectedRevenue() * 1000;
    if (adUnitConfig->revenueThreshold > 0)
        Note("Ad expected revenue (cpm) is {0}, compared to set revenue threshold {1}.", cpm,
             adUnitConfig->revenueThreshold);
    return !request.prefersCrossPromo && cpm < adUnitConfig->revenueThreshold;
}

// The fallback is tagged in advance, whether or not it ends up being used. A pre-fill is
// cross-promotion chosen before the first success of another provider; no-fill belongs to the
// no-fill-only interval.
void OrbkitSelectorBase::AddCpTrackingParameters(const Request& request) const {
    if (request.prefersCrossPromo)
        Tag(request.selected, adUnitConfig->crossPromoPossibleFirst && !firstNonCpFired ? "pre-fill" : "internal-fill");
    else
        Tag(request.fallback, firstNonCpFired && request.crossPromoNoFillOnly ? "no-fill" : "internal-fill");
}

// A cycle that yields null is followed by waitBeforeRetry, the last one included.
Task<ProviderPtr> OrbkitSelectorBase::RunCycles(Request request) {
    for (int cycle = 1; cycle <= adUnitConfig->retryCount; ++cycle) {
        if (request.token.IsCancelled()) {
            Note("Cancellation requested, returning null {time}");
            co_return nullptr;
        }
        Note("starting cycle {0} of {1} preferred provider is {2} {time} immediate={3}", cycle,
             adUnitConfig->retryCount, ClassName(*request.selected), request.immediate);
        if (const ProviderPtr provider = co_await RunCycle(request); provider)
            co_return provider;
        co_await base::Delay(configNode->waitBeforeRetry, request.token);
    }
    Note("Selector failed to find a provider after {0} retries, {time}", adUnitConfig->retryCount);
    co_return nullptr;
}

Task<ProviderPtr> OrbkitSelectorBase::RunCycle(Request request) {
    if (const bool ready = co_await PrepareOrTimeout(request.selected, request); ready) {
        // A capped provider gives way although it is ready, but is still returned when the
        // fallback does not get ready.
        const auto* cap = dynamic_cast<IPlacementCap*>(request.selected.get());
        if (!cap || !cap->IsCapped(request.placement))
            co_return request.selected;
        Note("Mediation cap reached for {0}, trying callback", ClassName(*request.selected));
        const bool hasFallback = co_await PrepareOrTimeout(request.fallback, request);
        co_return hasFallback ? request.fallback : request.selected;
    }

    Note("Selected provider was not ready, {time}, trying fallback provider");
    // Preferred cross-promotion has mediation as its fallback, which needs no permission.
    // Otherwise the fallback is cross-promotion: with crossPromoPossibleFirst off and no other
    // success yet, the cycle yields null and may be retried.
    const bool mayCrossPromote =
        request.crossPromoMaxImpressionsNotReached && (adUnitConfig->crossPromoPossibleFirst || firstNonCpFired);
    if (!mayCrossPromote && !request.prefersCrossPromo)
        co_return nullptr;
    Note("conditions crossPromoMaxImpressionsNotReached={0} crossPromoPossibleFirst={1} firstNonCpFired={2} "
         "fallbackProvider == nonCrossPromo {3}",
         request.crossPromoMaxImpressionsNotReached, adUnitConfig->crossPromoPossibleFirst, firstNonCpFired,
         request.prefersCrossPromo);
    if (const bool ready = co_await PrepareOrTimeout(request.fallback, request); !ready)
        co_return nullptr;
    Note("Selector returns fallback provider {time}, fallback provider ready: {0}.", request.fallback->IsReady());
    co_return request.fallback;
}

Task<bool> OrbkitSelectorBase::PrepareOrTimeout(ProviderPtr provider, Request request) {
    if (request.token.IsCancelled()) {
        Note("Cancellation requested");
        co_return false;
    }
    // This limit applies to cross-promotion as well as to mediation.
    const Task<> deadline = base::Delay(adUnitConfig->mediationTimeout, request.token);
    const Task<ProviderPtr> prepare = PrepareAsync(provider, request.placement, request.token);
    // Whichever ends first resumes the method. A fault or a timeout is logged and becomes false
    // instead of reaching the caller.
    co_await base::WhenAny(prepare, deadline);
    if (prepare.IsFaulted())
        Note("Provider prepare task faulted: {0}", base::MessageOf(prepare.Failure()));
    else if (!prepare.IsDone())
        Note("PrepareOrTimeout: Timeout occured after {0} ms for {1} isReady={2}, provider task Pending ",
             adUnitConfig->mediationTimeout, ClassName(*provider), provider->IsReady());
    // A preparation may complete without an ad, so the provider itself is asked too.
    co_return prepare.Succeeded() && provider->IsReady();
}

void OrbkitSelectorBase::OnFinished(const IAdResult& result) {
    Note("Selector got Finished signal, result was success: {0}, {time}", result.WasSuccess);
    // Failed shows leave the counters alone: they neither use up the maximum nor bring
    // cross-promotion closer.
    if (!result.WasSuccess)
        return;
    if (result.ProviderType && result.ProviderType->Is(base::TypeOf<ICrossPromoProvider>())) {
        // The increment is evaluated before Note is entered, so the count does not depend on
        // logging.
        Note(" Selector discovered successful Cross-Promo impression (total of {0})", ++crossPromoAdCounter);
        // Starts the interval again: with an interval of 2, two more successful shows from other
        // providers are needed.
        nonCrossPromoAdCounter = 0;
        return;
    }
    // A successful result without a ProviderType is counted here too.
    ++nonCrossPromoAdCounter;
    if (!std::exchange(firstNonCpFired, true))
        Note("Selector discovered first successful non-Cross-Promo impression (nr {0})", nonCrossPromoAdCounter);
}

} // namespace Halvern::Advertisements::Selectors
