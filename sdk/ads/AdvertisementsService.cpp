/*
 * Builds one controller for each registered kind of ad, hands controllers out by result type,
 * creates their selectors and spreads fullscreen events. Initialize reads the configuration first,
 * since GetSelector depends on it, and then creates and starts the controllers in turn.
 * FindController starts the service on demand, whereas GetSelector and RaiseEvent rely on
 * Initialize having begun. At application quit the controllers are deinitialized.
 */
#include "sdk/ads/AdvertisementsService.h"

#include "sdk/ads/controllers/AdUnitController.h"
#include "sdk/ads/selectors/FirstReadySelector.h"
#include "sdk/core/Core.h"
#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/core/types/ModuleTypes.h"

namespace Halvern::Advertisements {
namespace {

// Closes AdUnitController over the result and collects the registered classes that derive from it.
// The list is empty when that combination was never registered, and this is how a format without a
// unit is recognized.
std::vector<const Type*> ControllerClasses(const Type& result) {
    const Type* controller =
        ReflectionUtility::MakeGenericType(base::TypeOf<OpenGeneric<AdUnitController>>(), {&result});
    return controller ? ReflectionUtility::GetInheritingTypes(*controller) : std::vector<const Type*>();
}

std::shared_ptr<IAdUnitControllerBase> CreateControllerFor(const Type& result) {
    const std::vector<const Type*> classes = ControllerClasses(result);
    if (classes.size() > 1)
        Log::InfoFormat("[AdvertisementsService:Initialize] Multiple controller types found for {0},",
                        result.ShortName());
    // Needs at least one class, which holds because GetAdResultTypes has dropped the results
    // without any. With several, the first one found is used.
    return ReflectionUtility::CreateInstance(classes.front()).As<IAdUnitControllerBase>();
}

} // namespace

std::vector<const Type*> AdvertisementsService::GetAdResultTypes() {
    TypeFilter filter;
    // What is sought here are interfaces, so the filter has to let them through; concrete result
    // classes are removed below.
    filter.includeAbstract = filter.includeInterfaces = true;
    std::vector<const Type*> results = ReflectionUtility::GetInheritingTypes<IAdResult>(filter);
    std::erase_if(results, [](const Type* result) {
        return !ReflectionUtility::IsInterface(*result) || ControllerClasses(*result).empty();
    });
    return results;
}

void AdvertisementsService::Initialize() {
    if (isInitialized)
        return;
    configNode = AdvertisementsConfigNode::Read();
    if (configNode->adUnitConfigs.empty()) {
        Log::Info("[AdvertisementsService] No ad unit configurations found, creating defaults");
        configNode->InitializeTypes();
    }

    // The map exists before any controller starts. FindController tests the map and not
    // isInitialized, so a controller that asks for another one during its own start does not run
    // Initialize again. It finds just those created so far.
    controllers.emplace();
    for (const Type* result : GetAdResultTypes()) {
        const auto controller = CreateControllerFor(*result);
        (*controllers)[result] = controller;
        controller->Initialize();
    }
    isInitialized = true;
    if (const auto frameHost = Core::GetService<Engine::IFrameHostService>())
        frameHost->ApplicationQuit += {this, &AdvertisementsService::Deinitialize};
}

void AdvertisementsService::Deinitialize() {
    if (!controllers)
        return;
    // The controllers stay in the map and isInitialized stays set, so later requests still get
    // these same objects and nothing is started anew.
    for (const auto& [result, controller] : *controllers)
        controller->Deinitialize();
}

Ref<IAdUnitControllerBase> AdvertisementsService::FindController(const std::type_info& result) {
    if (!controllers)
        Initialize();
    if (const auto* controller = controllers->Find(base::FindType(result)))
        return controller->get();
    Log::InfoFormat(
        "[AdvertisementsService:GetAdUnitController] could not find an instance of controller for result type {0}",
        ShortClassName(result));
    return {};
}

// Closes the configured template over the result: OrbkitSelector`1 with IRewardedAdResult gives
// OrbkitSelector<IRewardedAdResult>. configNode must have been read by then. A missing row or an
// empty selector name throws out of here, while the other failures lead to the fallback.
std::shared_ptr<ISelector> AdvertisementsService::GetSelector(const Type& result) {
    const Type* definition = configNode->GetSelectorTypeForAdUnit(result);
    if (!definition)
        Log::ErrorFormat("[Advertisements:GetSelector] NO SELECTOR TYPE FOUND for {0}.", result.ShortName());
    const Type* selector = definition ? ReflectionUtility::MakeGenericType(*definition, {&result}) : nullptr;
    if (selector && selector->Is(base::TypeOf<ISelector>()))
        return ReflectionUtility::CreateInstance(selector).As<ISelector>();
    Log::InfoFormat("[AdvertisementsService:GetSelector] Failed creating selector instance of '{0}', using "
                    "'FirstReadySelector' as fallback.",
                    definition ? definition->name : "");
    // Instantiated at compile time for the common base interface, so it works without any
    // registration.
    return std::make_shared<Selectors::FirstReadySelector<IAdResult>>();
}

template <class AdEvent>
void AdvertisementsService::Raise(const AdEvent& adEvent, bool covered) {
    for (const auto& [result, controller] : *controllers) {
        // A controller opts in by also deriving from the handler interface. The cast finds that
        // separate base at run time and gives null for the controllers without it.
        if (auto* handler = dynamic_cast<IAdEventHandler<AdEvent>*>(controller.get()))
            handler->OnAdEvent(adEvent);
    }
    // Outside listeners come after the controllers, and a standard exception from one of them is
    // logged here and does not reach the code that raised the event.
    try {
        FullscreenAdShown(covered);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[AdvertisementsService:FullscreenAdShown] Exception while invoking event {0}.", error.what());
    }
}

void AdvertisementsService::RaiseEvent(const Events::FullscreenAdShownEvent& adEvent) {
    Raise(adEvent, true);
}

void AdvertisementsService::RaiseEvent(const Events::FullscreenAdHiddenEvent& adEvent) {
    Raise(adEvent, false);
}

} // namespace Halvern::Advertisements
