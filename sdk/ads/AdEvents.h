#pragma once

namespace Halvern::Advertisements {

namespace Events {
struct IAdEvent {};
/// An interstitial or rewarded ad is about to cover the screen.
struct FullscreenAdShownEvent : IAdEvent {};
/// Its cycle has ended, also when it never showed.
struct FullscreenAdHiddenEvent : IAdEvent {};
} // namespace Events

/// A controller with this interface hears every raise of the event.
template <class AdEvent>
class IAdEventHandler {
public:
    virtual ~IAdEventHandler() = default;
    virtual void OnAdEvent(const AdEvent& adEvent) = 0;
};

} // namespace Halvern::Advertisements
