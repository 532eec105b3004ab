#pragma once

#include "sdk/testergui/IElementFactory.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::TesterGUI::Output {

/// The console as the tester GUI service holds it. The service makes the first registered class that implements this,
/// with no arguments, when it starts, and keeps it for as long as it runs; the console's element lives across the
/// showings and is put into the layout's output column each time.
class IOutputPanel {
public:
    virtual ~IOutputPanel() = default;
    /// Right after it is made, with a plain factory of its own: capture starts here.
    virtual void Setup(std::shared_ptr<IElementFactory> factory) = 0;
    /// When the service stops.
    virtual void Teardown() = 0;
    virtual engine::elements::Element& GetVisualElement() = 0;
    /// The column it is shown in on this showing.
    virtual void SetContainer(engine::elements::Element& container) = 0;
    virtual void SetIsVisible(bool visible) = 0;
    /// Every panel passes by before it is filled, so that the console can find its own.
    virtual void OfferFoldout(ITesterGUIFoldout& panel) = 0;
};

} // namespace Halvern::TesterGUI::Output
