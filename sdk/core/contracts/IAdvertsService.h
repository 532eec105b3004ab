/*
 * Declares an abstract advertising service that hands out four parts by reference: banners,
 * interstitials, a more-games screen and videos. Interstitials and videos are addressed by string
 * keys, and can be cached ahead under the key they are later shown with. Outcomes come back
 * through an optional callback for the single call or through public events.
 */
#pragma once

#include "sdk/core/services/CoreService.h"
#include "sdk/core/utility/Semaphore.h"

// The older advertising surface. The game uses IAdvertisementsService instead.
namespace Halvern::Advertisements {

// Finished is zero, so a value-initialised result reads as Finished.
enum class VideoPlaybackResult { Finished, Failed, Canceled };

class IBanners {
public:
    virtual ~IBanners() = default;
    virtual Semaphore& DisplayRestrictions() = 0;
};

class IInterstitials {
public:
    virtual ~IInterstitials() = default;
    virtual void Show(const std::string& interstitialKey, Callback<bool> finished = {}) = 0;
    virtual void Cache(const std::string& interstitialKey) = 0;

    Event<const std::string&> WillShow, ShowFailed, Hidden;
};

class IMoreGames {
public:
    virtual ~IMoreGames() = default;
    virtual void Show() = 0;
    virtual bool IsAvailable() const = 0;

    Event<> WillShow;
};

class IVideos {
public:
    virtual ~IVideos() = default;
    virtual void Show(const std::string& videoAdKey, const std::string& videoAdPlacement = {},
                      Callback<const std::string&, VideoPlaybackResult> finished = {}) = 0;
    virtual void Cache(const std::string& videoAdKey) = 0;
    virtual bool IsAvailable(const std::string& videoAdKey) const = 0;

    Event<const std::string&> PlaybackWillStart, PlaybackFinished, PlaybackFailed, PlaybackCancelled;
    Event<const std::string&, bool> AvailabilityChanged;
};

class IAdvertsService : public virtual IAsyncCoreService {
public:
    // IBanners has a semaphore of the same name, and nothing in the types makes the two one
    // object.
    virtual Semaphore& DisplayRestrictions() = 0;
    virtual IBanners& Banners() = 0;
    virtual IInterstitials& Interstitials() = 0;
    virtual IMoreGames& MoreGames() = 0;
    virtual IVideos& Videos() = 0;
};

class IAdvertsModule : public virtual IAdvertsService {};

} // namespace Halvern::Advertisements
