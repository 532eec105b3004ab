#pragma once

#include "sdk/core/Vocabulary.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::TesterGUI::ORBKIT {

/// "Advertisements ORBKIT": shows ads and asks whether they are ready, through the facade's static entry points.
class ORBKITAdsTesterGUI : public base::Tracked, public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Advertisements ORBKIT"; }
    void FillContent(IElementFactory& factory) override;
};

} // namespace Halvern::TesterGUI::ORBKIT
