/*
 * Declares the tester panel section for the review prompt, which holds no state and finds its
 * service when used.
 */
#pragma once

#include "base/Ref.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::RateMe {

/// Opens the store's review prompt.
class RateMeFoldout : public base::Tracked, public TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "Rate Me"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;
};

} // namespace Halvern::RateMe
