#include "studio/networks/AdsShowBehaviour.h"

#include "studio/Mossel.h"
#include "studio/MosselSettings.h"
#include "studio/networks/RandomWeightedPicker.h"

namespace mossel::AdsNetworks {
namespace {

using Config::AdsNetworkInfo;
using Networks = std::vector<AdsNetworkInfo>;

class AdsShowBehaviourRandom : public IAdsShowBehaviour {
public:
    explicit AdsShowBehaviourRandom(Networks all) : randomPicker(std::move(all)) {}

    const AdsNetworkInfo* Next() override { return randomPicker.Next(); }

private:
    Utils::RandomWeightedPicker<AdsNetworkInfo> randomPicker;
};

/// A place in the networks, which stand heaviest first and begin again after the last.
class Ranking : public IAdsShowBehaviour {
public:
    explicit Ranking(Networks all) : networks(std::move(all)) {
        std::ranges::stable_sort(networks, std::greater(), &AdsNetworkInfo::Weight);
    }

protected:
    const AdsNetworkInfo& Current() const { return networks[currentIndex]; }
    void MoveOn() { currentIndex = (currentIndex + 1) % networks.size(); }

    Networks networks;
    std::size_t currentIndex = 0;
};

class AdsShowBehaviourWeightIsPriority : public Ranking {
public:
    using Ranking::Ranking;

    const AdsNetworkInfo* Next() override {
        const AdsNetworkInfo* network = &Current();
        MoveOn();
        return network;
    }
};

class AdsShowBehaviourWeightIsPriorityAndForce : public Ranking {
public:
    using Ranking::Ranking;

    const AdsNetworkInfo* Next() override { return &Current(); }
    void ReportNetworkSuccess() override { currentIndex = 0; }
    void ReportNetworkFail() override { MoveOn(); }
};

class AdsShowBehaviourWeightIsPriorityAndSpecified : public Ranking {
public:
    explicit AdsShowBehaviourWeightIsPriorityAndSpecified(Networks all) : Ranking(std::move(all)) { ReadCount(); }

    const AdsNetworkInfo* Next() override {
        for (std::size_t passed = 0; currentNetworkLeft < 1; ++passed) {
            if (passed == networks.size())
                return nullptr;
            ReportNetworkFail();
        }
        --currentNetworkLeft;
        return &Current();
    }

    void ReportNetworkFail() override {
        MoveOn();
        ReadCount();
    }

private:
    void ReadCount() {
        const std::string& name = Current().NetworkName;
        currentNetworkLeft = Mossel::HasMetadataKey(name) ? Mossel::GetMetadataValue(name, 0) : 1;
    }

    int currentNetworkLeft = 0;
};

} // namespace

std::unique_ptr<IAdsShowBehaviour> AdsShowBehaviourFactory::Create(Networks networks) {
    switch (Mossel::GetMetadataValue(MosselSettings::AdsBehaviourKey, 0)) {
    case 1:
        return std::make_unique<AdsShowBehaviourWeightIsPriority>(std::move(networks));
    case 2:
        return std::make_unique<AdsShowBehaviourWeightIsPriorityAndSpecified>(std::move(networks));
    case 3:
        return std::make_unique<AdsShowBehaviourWeightIsPriorityAndForce>(std::move(networks));
    default:
        return std::make_unique<AdsShowBehaviourRandom>(std::move(networks));
    }
}

} // namespace mossel::AdsNetworks
