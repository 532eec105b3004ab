#pragma once

#include "engine/scene/Component.h"
#include "sdk/core/Vocabulary.h"

namespace Halvern::CrossPromo {

/// Stands in for the page's full-screen cover: a document with one button that, tapped, says so and goes away. It
/// outlives scene loads. The object's Document must hold the button.
class FullScreenHideMoreGamesMock : public engine::Component {
public:
    Event<> Clicked;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnButtonClicked();
};

} // namespace Halvern::CrossPromo
