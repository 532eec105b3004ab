/*
 * Controls the clock's time scale and the target frame rate through sliders and preset buttons.
 * Slider handlers apply what the user drags, while changes made in code move the sliders without
 * notifying, so the two do not trigger each other. The flag notMoved links the frame rate slider
 * to FrameRateNoise, which runs until the user takes over.
 */
#include "sdk/testergui/panels/TimeFoldout.h"

#include "base/Clock.h"
#include "base/Random.h"
#include "base/Wait.h"
#include "engine/scene/Application.h"
#include "sdk/core/Core.h"
#include "sdk/testergui/ElementFactoryExtensions.h"
#include "sdk/testergui/ITesterGUIService.h"

namespace Halvern::TesterGUI {

void TimeFoldout::FillContent(IElementFactory& factory) {
    using Add = ElementFactoryExtensions;
    using engine::elements::ChangeEvent;
    const Ref<engine::elements::Label> scaleLabel = Add::AddLabel(factory, "Time scale:");
    timeScaleSlider = factory.GetSlider("Time Scale:", 0, 2, base::Clock::TimeScale());
    factory.Add(*timeScaleSlider);
    timeScaleSlider->ValueChanged +=
        {this, [scaleLabel](const ChangeEvent<float>& change) {
             base::Clock::SetTimeScale(change.newValue);
             // The label can be gone while the slider still reports changes. Its text is read back
             // from the clock, so it shows the scale in effect.
             if (scaleLabel)
                 scaleLabel->SetText(fmt::format("Time scale: {}", base::Clock::TimeScale()));
         }};

    const Ref<engine::elements::Label> rateLabel = Add::AddLabel(factory, "Target Frame Rate");
    frameRateSlider = factory.GetSlider("Target Frame Rate", 5, 60, 60);
    factory.Add(*frameRateSlider);
    frameRateSlider->ValueChanged += {this, [this, rateLabel](const ChangeEvent<float>& change) {
                                          // Cut to a whole number, so 59.9 asks for 59 frames.
                                          engine::Application::SetTargetFrameRate(static_cast<int>(change.newValue));
                                          // Ends FrameRateNoise, which would otherwise overwrite
                                          // the user's choice.
                                          notMoved = false;
                                          const int rate = engine::Application::TargetFrameRate();
                                          if (rateLabel)
                                              rateLabel->SetText(fmt::format("Target Frame Rate ={}", rate));
                                          if (const auto service = Core::GetService<ITesterGUIService>())
                                              service->DisplayStatus(fmt::format("Set target frame rate = {} ", rate));
                                      }};

    const std::pair<const char*, float> presets[] = {
        {"Freeze time", 0}, {"Normal time", 1}, {"Time Scale=0.25", 0.25f}, {"Time Scale=2", 2}, {"Time Scale=4", 4}};
    for (const auto& [text, scale] : presets)
        Add::AddButton(factory, text, {this, [this, scale] { SetTimeScale(scale); }});
}

// Sets a random rate from the range 45 to 60 after each random pause of 0.4 to 1 seconds, until
// the slider is moved by hand.
base::Routine TimeFoldout::FrameRateNoise() {
    while (notMoved) {
        co_await base::RealSeconds(base::Random::Range(0.4f, 1.0f));
        // The slider may have been moved during the wait, so the flag is tested again before a
        // rate is set.
        if (!notMoved)
            break;
        const int rate = base::Random::Range(45, 60);
        engine::Application::SetTargetFrameRate(rate);
        // Notifying here would run the slider's handler, which clears notMoved and would end this
        // loop after one round.
        if (frameRateSlider)
            frameRateSlider->SetValueWithoutNotify(float(rate));
    }
}

// Sets the clock directly and then lets the slider follow. A preset of 4 thus reaches the clock
// although the slider ends at 2, and the slider's handler cannot write a different value back.
void TimeFoldout::SetTimeScale(float scale) {
    base::Clock::SetTimeScale(scale);
    if (timeScaleSlider)
        timeScaleSlider->SetValueWithoutNotify(scale);
}

} // namespace Halvern::TesterGUI
