#include "sdk/services/firebase/FirebaseRemoteConfigService.h"

#include "sdk/core/Core.h"
#include "sdk/services/firebase/FirebaseWrapper.h"

namespace Halvern::Firebase {

using Node = FirebaseRemoteConfigConfigNode;

void FirebaseRemoteConfigConfigNode::Describe(base::TypeBuilder<Node>& type) {
    type.Base<ConfigNode>()
        .Field("delayFetchUntilConsent", &Node::delayFetchUntilConsent)
        .Field("coreDiffKey", &Node::coreDiffKey);
}

std::shared_ptr<Node> FirebaseRemoteConfigConfigNode::Current() {
    return Core::Config()->GetConfigNode<Node>(ConfigKey);
}

IFirebaseRemoteConfig& IFirebaseRemoteConfig::Shared() {
    return FirebaseWrapper<IFirebaseRemoteConfig>::Get("No Firebase Remote Config implementation found.");
}

} // namespace Halvern::Firebase
