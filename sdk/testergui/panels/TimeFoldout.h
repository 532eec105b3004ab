#pragma once

#include "base/Routine.h"
#include "engine/ui/elements/Controls.h"
#include "sdk/core/Vocabulary.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::TesterGUI {

/// The engine's time scale and target frame rate.
class TimeFoldout : public base::Tracked, public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Time"; }
    void FillContent(IElementFactory& factory) override;
    /// Lets the target frame rate wander between 45 and 59 every 0.4 to 1 second of real time, until the tester moves
    /// the frame-rate slider. Nothing starts it by itself.
    base::Routine FrameRateNoise();

private:
    void SetTimeScale(float scale);

    Ref<engine::elements::Slider> timeScaleSlider;
    Ref<engine::elements::Slider> frameRateSlider;
    bool notMoved = true; ///< Until the tester moves the frame-rate slider.
};

} // namespace Halvern::TesterGUI
