#pragma once

#include "base/Ref.h"
#include "sdk/testergui/ITesterGUIFoldout.h"
#include "sdk/testergui/elements/ElementInterfaces.h"

namespace Halvern::Advertisements {

/// A section for every ad unit of the advertising service, with its Show and Prepare, a live log of its controller's
/// events and a live status of its providers.
class AdvertisementsFoldout : public base::Tracked, public TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "Advertisements Tester"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;

    /// The factory of the panel's section, while it is filled.
    TesterGUI::IElementFactory* Factory() const { return factory; }

private:
    TesterGUI::IElementFactory* factory = nullptr;
    std::vector<std::shared_ptr<TesterGUI::Elements::IGetVisualElement>> subElements;
};

} // namespace Halvern::Advertisements
