#pragma once

#include "engine/ui/elements/Controls.h"
#include "sdk/core/Vocabulary.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::TesterGUI {

/// The engine's time scale and target frame rate.
class TimeFoldout : public base::Tracked, public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Time"; }
    void FillContent(IElementFactory& factory) override;

private:
    void SetTimeScale(float scale);

    Ref<engine::elements::Slider> timeScaleSlider;
    Ref<engine::elements::Slider> frameRateSlider;
    bool notMoved = true; ///< Until the tester moves the frame-rate slider.
};

} // namespace Halvern::TesterGUI
