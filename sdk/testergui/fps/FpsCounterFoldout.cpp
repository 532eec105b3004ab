/*
 * Fills the panel that controls the frame-rate counter: visibility, opacity, position, target
 * frame rate and markers. Controls look the counter service up at the moment of use and skip the
 * call when there is none. Opacity and position are kept as preferences by their sliders, while
 * the frame rate is not stored here.
 */
#include "sdk/testergui/fps/FpsCounterFoldout.h"

#include "engine/scene/Application.h"
#include "sdk/core/Core.h"
#include "sdk/testergui/ElementFactoryExtensions.h"
#include "sdk/testergui/fps/FpsCounterService.h"

namespace Halvern::TesterGUI::FpsCounter {

using namespace engine::elements;
using Add = ElementFactoryExtensions;

namespace {

// Edges of the graph as fractions, in the same order as SetFractions takes them.
struct Placement {
    float xStart, xEnd, yStart, yEnd;
};
constexpr Placement OnTop{0.025f, 0.98f, 0.01f, 0.12f};
constexpr Placement OnBottom{0.02f, 0.98f, 0.86f, 0.95f};

Ref<FpsCounterService> Counter() {
    return Core::GetService<FpsCounterService>();
}

} // namespace

void FpsCounterFoldout::FillContent(IElementFactory& factory) {
    const Ref<Button> show = Add::AddButton(factory, "Show Fps Counter", {});
    const Ref<Button> hide = Add::AddButton(factory, "Hide Fps Counter", {});
    hide->SetEnabledSelf(false);
    // Only one of the two buttons is enabled at a time. They swap even when no counter is found.
    show->Clicked += {show.Get(), [show, hide] {
                          if (const auto counter = Counter())
                              counter->SetVisbile(true);
                          show->SetEnabledSelf(false);
                          hide->SetEnabledSelf(true);
                      }};
    hide->Clicked += {hide.Get(), [show, hide] {
                          if (const auto counter = Counter())
                              counter->SetVisbile(false);
                          show->SetEnabledSelf(true);
                          hide->SetEnabledSelf(false);
                      }};

    // The stored opacity shows on the slider, but the graph takes it only once the slider moves.
    const Ref<Slider> opacity = factory.GetSlider("Opacity", "fpsOpacity", 0.8f, [](float value) {
        if (const auto counter = Counter(); counter && counter->Displayer())
            counter->Displayer()->SetOpacity(value);
    });
    // Raises the lower end from 0 to 0.2 and keeps the upper end as the factory set it.
    opacity->SetRange(0.2f, opacity->HighValue());
    factory.Add(*opacity);

    const std::shared_ptr<IElementFactory> positioning = Add::AddSubFactory(factory, "Positioning");
    using Setter = void (FpsGraphDisplayer::*)(float);
    // Makes one stored slider for one edge. The setter is captured by value in the inner callback,
    // which outlives this function; the outer lambda may capture by reference as it is only called
    // here.
    const auto placed = [&](const char* label, const char* key, float defaultValue, Setter set) {
        const Ref<Slider> slider = positioning->GetSlider(label, key, defaultValue, [set](float value) {
            if (const auto counter = Counter(); counter && counter->Displayer())
                (counter->Displayer()->*set)(value);
        });
        positioning->Add(*slider);
        return slider;
    };
    const Ref<Slider> xStart = placed("X Start", "fpsXStart", OnTop.xStart, &FpsGraphDisplayer::SetXStart);
    const Ref<Slider> xEnd = placed("X End", "fpsXEnd", OnTop.xEnd, &FpsGraphDisplayer::SetXEnd);
    const Ref<Slider> yStart = placed("Y Start", "fpsYStart", OnTop.yStart, &FpsGraphDisplayer::SetYStart);
    const Ref<Slider> yEnd = placed("Y End", "fpsYEnd", OnTop.yEnd, &FpsGraphDisplayer::SetYEnd);
    // The sliders restore their values before their callbacks are attached, so the stored position
    // has to be handed to the graph here, in one call.
    if (const auto counter = Counter(); counter && counter->Displayer())
        counter->Displayer()->SetFractions(xStart->Value(), xEnd->Value(), yStart->Value(), yEnd->Value());
    // Moving the sliders does all the work: their change handlers save each edge and pass it to
    // the graph.
    const auto place = [xStart, xEnd, yStart, yEnd](Placement to) {
        xStart->SetValue(to.xStart);
        xEnd->SetValue(to.xEnd);
        yStart->SetValue(to.yStart);
        yEnd->SetValue(to.yEnd);
    };
    Add::AddButton(*positioning, "Position on top", {xStart.Get(), [place] { place(OnTop); }});
    Add::AddButton(*positioning, "Position on Bottom", {xStart.Get(), [place] { place(OnBottom); }});

    // The handler is attached after the slider has its starting value of 60, so opening the panel
    // does not change the frame rate.
    frameRateSlider = factory.GetSlider("Target Frame Rate", 5, 60, 60);
    frameRateSlider->ValueChanged +=
        {this, [this](const ChangeEvent<float>& change) {
             // The cast drops the fraction, so 59.9 becomes 59. The status then shows the rate
             // read back from the application, not the slider's value.
             SetFrameRate(int(change.newValue));
             if (const auto service = Core::GetService<ITesterGUIService>())
                 service->DisplayStatus(
                     fmt::format("Set target frame rate = {} ", engine::Application::TargetFrameRate()));
         }};
    factory.Add(*frameRateSlider);

    Add::AddButton(factory, "Place marker", [] {
        if (const auto counter = Counter())
            counter->PlaceFPSMarker();
    });
}

// The slider is updated without notification, because its own change handler calls this method and
// would otherwise be triggered again. Without a slider only the application's rate is set.
void FpsCounterFoldout::SetFrameRate(int rate) {
    engine::Application::SetTargetFrameRate(rate);
    if (frameRateSlider)
        frameRateSlider->SetValueWithoutNotify(float(rate));
}

} // namespace Halvern::TesterGUI::FpsCounter
