#pragma once

#include "sdk/crosspromo/DisplayedAdInfo.h"

namespace Halvern::CrossPromo {

/// The more-games page as an ad: what the game's more-games button and the advertising service show. It stays the
/// unit's ad until it is destroyed, by Destroy or when the page closes; after that the service hands out a new one.
class MoreGames : public IAd, public std::enable_shared_from_this<MoreGames> {
public:
    explicit MoreGames(std::string uid) : uid(std::move(uid)) {}

    /// The page has no single promoted app: an empty record, with a warning.
    const IAdInfo& DisplayedAdInfo() const override;
    /// Downloads the page and hands it to the web view. ShowFailed follows when that cannot be done.
    void Show() override;
    /// The running controller's show; nothing for an ad that is destroyed.
    Task<> ShowAsync();
    void Click() override { InvokeClick(); }
    void Hide() override {}
    void Destroy() override { isDestroyed = true; }
    void Impress() override {}
    /// Not supported: the page's apps carry their own tracking addresses.
    void AddTrackingParam(const std::string& key, const std::string& value) override;

    /// Whether the running controller holds the downloaded page.
    bool IsDownloaded() const;
    const std::string& Uid() const { return uid; }
    bool IsDestroyed() const { return isDestroyed; }

    void InvokeShown();
    void InvokeHidden();
    void InvokeShowFailed();
    void InvokeClick() { Clicked(); }

    bool willTryToOpenStore = false;
    bool isHiddenTemporarily = false;

private:
    std::string uid;
    bool isDestroyed = false;
    Halvern::CrossPromo::DisplayedAdInfo emptyInfo;
};

} // namespace Halvern::CrossPromo
