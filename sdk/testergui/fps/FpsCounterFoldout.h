#pragma once

#include "sdk/core/Vocabulary.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace engine::elements {
class Slider;
}

namespace Halvern::TesterGUI::FpsCounter {

/// "FPS Counter": shows and places the frame-rate graph, and sets the frame rate the game aims at.
class FpsCounterFoldout : public base::Tracked, public ITesterGUIFoldout {
public:
    std::string Name() const override { return "FPS Counter"; }
    void FillContent(IElementFactory& factory) override;
    /// Sets the engine's target and puts the slider on it without telling anyone.
    void SetFrameRate(int rate);

private:
    Ref<engine::elements::Slider> frameRateSlider;
};

} // namespace Halvern::TesterGUI::FpsCounter
