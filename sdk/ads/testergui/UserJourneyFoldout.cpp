/*
 * Shows one copiable user id, with a label that names the service it came from.
 */
#include "sdk/ads/testergui/UserJourneyFoldout.h"

#include "sdk/ads/OptionalServices.h"
#include "sdk/core/Core.h"
#include "sdk/services/attribution/IAttributionService.h"
#include "sdk/testergui/ElementFactoryExtensions.h"

namespace Halvern::Advertisements {

void UserJourneyFoldout::FillContent(TesterGUI::IElementFactory& factory) {
    using Add = TesterGUI::ElementFactoryExtensions;
    // The attribution service is asked only when there is no journey service, not when the
    // journey's id is empty. With neither, nothing is added.
    if (const auto journey = Core::GetService<IUserJourneyService>())
        Add::AddCopiableValue(factory, "User Id (User Journey)", journey->UserId());
    else if (const auto attribution = Core::GetService<Attribution::IAttributionService>())
        Add::AddCopiableValue(factory, "User Id (Attribution Service)", attribution->UniqueDeviceId());
}

} // namespace Halvern::Advertisements
