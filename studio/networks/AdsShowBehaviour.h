#pragma once

#include "studio/config/Configuration.h"

#include <memory>

namespace mossel::AdsNetworks {

/// Decides which network the next ad of one type is asked from.
class IAdsShowBehaviour {
public:
    virtual ~IAdsShowBehaviour() = default;

    /// Null when it has none to give.
    virtual const Config::AdsNetworkInfo* Next() = 0;
    /// Both are about the network given last.
    virtual void ReportNetworkSuccess() {}
    virtual void ReportNetworkFail() {}
};

namespace AdsShowBehaviourFactory {

/// The strategy that the metadata's "show_type" names, over at least one network: 1 takes them in turn by weight, 2
/// each as many times in a row as the metadata says, 3 the heaviest until it fails, and anything else draws by weight.
std::unique_ptr<IAdsShowBehaviour> Create(std::vector<Config::AdsNetworkInfo> networks);

} // namespace AdsShowBehaviourFactory
} // namespace mossel::AdsNetworks
