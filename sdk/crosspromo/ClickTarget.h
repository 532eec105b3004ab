#pragma once

#include "sdk/crosspromo/Interfaces.h"

namespace Halvern::CrossPromo {

/// Reports a click to its tracking addresses and takes the player to the promoted app. The tracking servers answer
/// with redirects, which are followed here one at a time so that a store address can end the chain.
class ClickTarget : public base::Tracked, public IClickTarget {
public:
    /// Redirects followed from one tracking address before it counts as failed.
    static constexpr int MaximumRedirects = 20;

    /// Raised by every click that a target handles.
    static Event<const IAdInfo&>& Click();

    void Initialize() override {}
    void Deinitialize() override {}
    int Priority() const override { return 0; }
    Task<bool> ExecuteClick(AdUnit adUnit, AdInfoPtr adInfo) override;
    Task<bool> ExecuteClick(AdUnit adUnit, AdInfoPtr adInfo, std::string appId,
                            std::vector<std::string> trackingEndpoints) override;
    /// Whether an address is a store's, which ends the following of redirects.
    virtual bool MatchStoreUrl(const std::string& url) const = 0;

protected:
    /// The store address that the tracking address leads to, or none. A failed connection throws.
    Task<NullableText> HandleRedirectClickEvent(std::string url);
    /// Whether an address from the promotion server may go to the phone's link opener. Warns of one that may not.
    static bool MayOpen(const std::string& url);
};

/// Opens the promoted app's web page.
class ClickTargetWeb : public ClickTarget {
public:
    int Priority() const override { return 99; }
    using ClickTarget::ExecuteClick;
    Task<bool> ExecuteClick(AdUnit adUnit, AdInfoPtr adInfo) override;
    bool MatchStoreUrl(const std::string&) const override { return false; }
};

} // namespace Halvern::CrossPromo
