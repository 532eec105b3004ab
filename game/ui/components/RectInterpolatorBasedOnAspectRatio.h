/*
 * Holds the settings of the interpolation: two reference resolutions, a configuration for each,
 * and a flag for each field that may be blended. Setup can also be called directly, with an aspect
 * of the caller's choice.
 */
#pragma once

#include "game/ui/Widgets.h"

namespace game {

/// Places a widget between two layouts, by where the screen's shape lies between two reference shapes.
class RectInterpolatorBasedOnAspectRatio : public Component {
public:
    // The values at one end of the blend. A field counts only if its interpolate flag is on.
    struct Config {
        static void Describe(base::TypeBuilder<Config>& type);

        Vec2 AnchorMin, AnchorMax, AnchoredPosition, SizeDelta, Pivot, OffsetMin, OffsetMax;
    };

    static void Describe(base::TypeBuilder<RectInterpolatorBasedOnAspectRatio>& type);

    static float ScreenAspectRatio();
    void Setup(float aspect);

    void OnCreated() override { SetupIf(updateOnAwake); }
    void OnEnabled() override { SetupIf(updateOnEnable); }
    void OnStarted() override { SetupIf(updateOnStart); }

private:
    void SetupIf(bool wanted);

    Ref<Widget> targetRect;
    bool updateOnEnable = false;
    bool updateOnAwake = false;
    bool updateOnStart = true;
    bool interpolateAnchorMin = false;
    bool interpolateAnchorMax = false;
    bool interpolateAnchoredPosition = false;
    bool interpolateSizeDelta = false;
    bool interpolatePivot = false;
    bool interpolateOffsetMin = false;
    bool interpolateOffsetMax = false;
    // Only the ratio x / y is used, so 4:3 works just like 1024 by 768; y must not be 0.
    Vec2 resolutionA{4, 3};
    Config configA;
    Vec2 resolutionB{16, 9};
    Config configB;
};

} // namespace game
