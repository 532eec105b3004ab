#pragma once

#include "sdk/core/Vocabulary.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::TesterGUI::ORBKIT {

/// "Firebase": sends a test event to analytics and fetches the remote configuration, by hand.
class FirebaseFoldout : public base::Tracked, public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Firebase"; }
    void FillContent(IElementFactory& factory) override;
};

} // namespace Halvern::TesterGUI::ORBKIT
