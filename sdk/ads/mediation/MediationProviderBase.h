#pragma once

#include "platform/IMediationSdk.h"
#include "sdk/ads/StateEventBase.h"
#include "sdk/ads/mediation/MediationConfigNode.h"

namespace Halvern::Advertisements::Mediation {

/// One of the mediation SDK's formats, as the providers see it.
struct MediationFormat {
    platform::AdFormat format;
    std::string MediationConfigNode::*adUnitId;
    const char* preamble;
};

// For log lines.
std::string Details(const platform::AdInfo& info);
std::string Details(const platform::AdError& error);

/// Puts a format of the mediation SDK behind the provider interface.
template <class Result>
class MediationProviderBase : public StateEventBase, public IAdUnitProvider<Result> {
public:
    static constexpr char MediationName[] = "AlMAX";

    std::shared_ptr<Result> CurrentResult() override;
    void Initialize() override;
    void Deinitialize() override { binding.reset(); }
    void Prepare(const std::string& placement) override;
    void Show(const std::string& placement) override;
    double ExpectedRevenue() const override { return expectedRevenue; }

protected:
    explicit MediationProviderBase(MediationFormat kind) : kind(kind) {}

    virtual std::shared_ptr<Result> CreateResult(const std::string& placement) const = 0;
    virtual void PrepareInternal() = 0;
    virtual void ShowInternal() = 0;
    /// Subscribes with Bind.
    virtual void BindEvents(platform::AdCallbacks& callbacks) = 0;

    /// Until Deinitialize, the handler hears the callback for this provider's ad unit.
    template <class Detail, class Handler>
    void Bind(Event<const std::string&, const Detail&>& callback, Handler handler) {
        const auto filtered = [this, handler](const std::string& unit, const Detail& detail) {
            if (unit == adUnitId)
                handler(detail);
        };
        callback += {binding.get(), filtered};
    }

    MediationFormat kind;
    std::string adUnitId;
    std::string currentPlacement;
    double expectedRevenue = 0;

private:
    void OnSdkStarted();

    std::unique_ptr<base::Tracked> binding; ///< Owns the subscriptions to the SDK.
    bool eventBindingComplete = false;
    std::shared_ptr<Result> currentResult;
};

} // namespace Halvern::Advertisements::Mediation
