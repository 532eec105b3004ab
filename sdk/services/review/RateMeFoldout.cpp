/*
 * Adds a tester button that launches the review flow without a callback.
 */
#include "sdk/services/review/RateMeFoldout.h"

#include "sdk/core/Core.h"
#include "sdk/services/review/IRateMeService.h"
#include "sdk/testergui/ElementFactoryExtensions.h"

namespace Halvern::RateMe {

void RateMeFoldout::FillContent(TesterGUI::IElementFactory& factory) {
    TesterGUI::ElementFactoryExtensions::AddButton(factory, "Launch Review Flow", [] {
        // The service is looked up at each press, and without one the press does nothing.
        if (const auto rateMe = Core::GetService<IRateMeService>())
            rateMe->LaunchReviewFlow();
    });
}

} // namespace Halvern::RateMe
