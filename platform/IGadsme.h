#pragma once

#include "engine/scene/Component.h"
#include "platform/Installed.h"

namespace engine {
class Camera;
}

namespace platform {

/// A surface in the world that the in-game advertising SDK fills. It is seen by someone who looks along its forward
/// axis.
class GadsmePlacement : public engine::Component {
public:
    static void Describe(base::TypeBuilder<GadsmePlacement>& type);

    base::Vec2 size{1.6f, 0.9f}; ///< Metres.
    bool clickable = false;      ///< Whether a tap on it opens the ad.
};

class IGadsme {
public:
    enum class LogLevel { None, Error, Warning, Debug };

    struct Impression {
        std::string placementId;
        double netRevenue = 0; ///< US dollars.
    };

    virtual ~IGadsme() = default;
    /// Begins to fill the scene's placements.
    virtual void Init() = 0;
    /// The camera through which placements are seen and tapped.
    virtual void SetMainCamera(base::Ref<engine::Camera> camera) = 0;
    virtual void SetGdprApplies(bool applies) = 0;
    virtual void SetGdprConsent(bool consent) = 0;

    base::Event<const Impression&> Shown;
    LogLevel logLevel = LogLevel::Warning;
};

inline IGadsme& Gadsme() {
    return Installed<IGadsme>::Get();
}

void RegisterGadsmeTypes();

} // namespace platform
