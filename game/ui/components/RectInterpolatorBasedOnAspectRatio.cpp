/*
 * Computes a widget's layout from two stored configurations and the screen's aspect ratio. The
 * lifecycle hooks call SetupIf with their own flags. Setup turns the aspect into a blend weight,
 * mixes the chosen fields of both configurations and writes the layout back in one call. Fields
 * whose flag is off keep the values the widget has at that moment.
 */
#include "game/ui/components/RectInterpolatorBasedOnAspectRatio.h"

#include "base/types/TypeBuilder.h"
#include "engine/scene/Application.h"

namespace game {

using Interpolator = RectInterpolatorBasedOnAspectRatio;

void Interpolator::Config::Describe(base::TypeBuilder<Config>& type) {
    type.Field("AnchorMin", &Config::AnchorMin)
        .Field("AnchorMax", &Config::AnchorMax)
        .Field("AnchoredPosition", &Config::AnchoredPosition)
        .Field("SizeDelta", &Config::SizeDelta)
        .Field("Pivot", &Config::Pivot)
        .Field("OffsetMin", &Config::OffsetMin)
        .Field("OffsetMax", &Config::OffsetMax);
}

void Interpolator::Describe(base::TypeBuilder<Interpolator>& type) {
    type.Field("targetRect", &Interpolator::targetRect)
        .Field("updateOnEnable", &Interpolator::updateOnEnable)
        .Field("updateOnAwake", &Interpolator::updateOnAwake)
        .Field("updateOnStart", &Interpolator::updateOnStart)
        .Field("interpolateAnchorMin", &Interpolator::interpolateAnchorMin)
        .Field("interpolateAnchorMax", &Interpolator::interpolateAnchorMax)
        .Field("interpolateAnchoredPosition", &Interpolator::interpolateAnchoredPosition)
        .Field("interpolateSizeDelta", &Interpolator::interpolateSizeDelta)
        .Field("interpolatePivot", &Interpolator::interpolatePivot)
        .Field("interpolateOffsetMin", &Interpolator::interpolateOffsetMin)
        .Field("interpolateOffsetMax", &Interpolator::interpolateOffsetMax)
        .Field("resolutionA", &Interpolator::resolutionA)
        .Field("configA", &Interpolator::configA)
        .Field("resolutionB", &Interpolator::resolutionB)
        .Field("configB", &Interpolator::configB);
}

float Interpolator::ScreenAspectRatio() {
    return engine::Application::ScreenAspect();
}

void Interpolator::SetupIf(bool wanted) {
    if (wanted)
        Setup(ScreenAspectRatio());
}

void Interpolator::Setup(float aspect) {
    // The weight is 0 at resolutionA's aspect and 1 at resolutionB's. With the defaults 4:3
    // (1.333) and 16:9 (1.778), a 16:10 screen (1.6) gives 0.267 / 0.444 = 0.6, so the result is
    // 40% configA and 60% configB.
    const float t = base::InverseLerp(resolutionA.x / resolutionA.y, resolutionB.x / resolutionB.y, aspect);
    // Takes a pointer to a member, so that each field below is mixed with the same weight.
    const auto blend = [&](Vec2 Config::*field) { return base::Lerp(configA.*field, configB.*field, t); };

    engine::RectLayout layout = targetRect->Layout();
    if (interpolateAnchorMin)
        layout.anchorMin = blend(&Config::AnchorMin);
    if (interpolateAnchorMax)
        layout.anchorMax = blend(&Config::AnchorMax);
    if (interpolateAnchoredPosition)
        layout.anchoredPosition = blend(&Config::AnchoredPosition);
    if (interpolateSizeDelta)
        layout.sizeDelta = blend(&Config::SizeDelta);
    if (interpolatePivot)
        layout.pivot = blend(&Config::Pivot);
    // The offsets go through setters and come after the plain fields, so where both kinds are
    // switched on, the offsets are applied last.
    if (interpolateOffsetMin)
        layout.SetOffsetMin(blend(&Config::OffsetMin));
    if (interpolateOffsetMax)
        layout.SetOffsetMax(blend(&Config::OffsetMax));
    targetRect->SetLayout(layout);
}

} // namespace game
