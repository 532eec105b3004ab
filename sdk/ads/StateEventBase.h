#pragma once

#include "sdk/ads/AdvertisementsConfigNode.h"
#include "sdk/ads/IAdUnitProvider.h"

namespace Halvern::Advertisements {

/// The base through which a provider publishes its state.
class StateEventBase : public base::Tracked, public virtual IAdState {
public:
    AdState State() const final { return state; }

protected:
    /// Notifies also when the state stays the same.
    void SetState(AdState newState);
    void SetStateWithoutNotify(AdState newState);

private:
    std::shared_ptr<AdvertisementsConfigNode> configNode = AdvertisementsConfigNode::Read();
    AdState state = AdState::PreInitialization;
};

} // namespace Halvern::Advertisements
