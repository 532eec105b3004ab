/*
 * Registers the revenue configuration, services and tester section under their full text names.
 * The attributes beside a service say which others it has to follow, because both services here
 * look for their partners just once, while they initialise.
 */
#include "sdk/revenue/RevenueTypes.h"

#include "sdk/core/services/ServiceAttributes.h"
#include "sdk/revenue/BusinessLogicFoldout.h"
#include "sdk/revenue/BusinessLogicService.h"
#include "sdk/testergui/ITesterGUIFoldout.h"

namespace Halvern::BusinessLogic {

void RegisterRevenueTypes() {
    using After = InitializeAfterServicesAttribute;
    using Attribution::IAttributionService;

    const ModuleTypes types("BusinessLogic");
    types.Class<ThresholdCalculatorConfiguration>(
        "Halvern.BusinessLogic.Configuration.ThresholdCalculatorConfiguration");
    types.Class<BusinessLogicConfigNode>("Halvern.BusinessLogic.Configuration.BusinessLogicConfigNode");
    types.Interface<IBusinessLogicService, ICoreService>("Halvern.BusinessLogic.IBusinessLogicService",
                                                         ServiceIdentifyingTypeAttribute{});
    // RevenueRules binds to the other services while it is built and doesn't look again, so they
    // have to come first. They are named for order only: its lookups accept that a service is
    // missing.
    types.Class<BusinessLogicService, CoreService, IBusinessLogicService>(
        "Halvern.BusinessLogic.BusinessLogicService",
        After::Of<IAttributionService, Facebook::IFacebookService, Firebase::IFirebaseRemoteConfigService,
                  InAppPurchases::IInAppPurchasesService, Advertisements::IAdvertisementsService>(),
        ServiceInitializationConfigurationAttribute{true});
    // SetAdditionalData is called once, from OnInitialize, so the attribution service has to be
    // there by then.
    types.Class<AttributionLogicService, CoreService>("Halvern.BusinessLogic.AttributionLogicService",
                                                      After::Of<IAttributionService>(), RequiredServicesAttribute{});
    types.Class<TesterGUIFoldouts::BusinessLogicFoldout, TesterGUI::ITesterGUIFoldout>(
        "Halvern.BusinessLogic.TesterGUIFoldouts.BusinessLogicFoldout");
}

} // namespace Halvern::BusinessLogic
