#include "sdk/core/services/CoreServiceInitializer.h"

#include "sdk/core/Exceptions.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/services/ServiceAttributes.h"

namespace Halvern::Initialization {
namespace {

template <class Attribute>
CoreServiceInitializer::Dependencies ListOf(const Type& service) {
    const auto* attribute = service.attributes.Find<Attribute>();
    if (!attribute)
        return std::nullopt;
    std::vector<CoreServiceInitializer::Dependency> list;
    for (const Type* type : attribute->types)
        list.push_back({type->name, type});
    for (const std::string& name : attribute->names)
        list.push_back({name, ReflectionUtility::GetType(name)});
    return list;
}

template <class Attribute, class OlderAttribute>
CoreServiceInitializer::Dependencies ListOf(const Type& service) {
    return service.attributes.Find<Attribute>() ? ListOf<Attribute>(service) : ListOf<OlderAttribute>(service);
}

const Type* ResolveServiceType(const Type& identifyingType, PropertyTree& config) {
    const auto* key = identifyingType.attributes.Find<ServiceTypeKeyAttribute>();
    if (!key) {
        Log::ErrorFormat("Cannot Initialize Service of type {0}. No 'ServiceTypeKeyAttribute' found on it.",
                         identifyingType.name);
        return nullptr;
    }
    const PropertyPtr configured = config.GetProperty(key->typeKey, "");
    if (!configured || configured->Value().empty())
        return ReflectionUtility::GetTypeIncludingFormerNames(key->defaultType);

    const Type* type = ReflectionUtility::GetTypeIncludingFormerNames(configured->Value());
    if (!type) {
        Log::ErrorFormat("The reflected type {0} was not found in Assembly. This might have happened because of "
                         "namespace change. Please verify your 'Services Facade Config'",
                         configured->Value());
    }
    return type;
}

} // namespace

InitializerPtr CoreServiceInitializer::ForClass(const Type& serviceType) {
    const std::vector<const Type*> ancestry = ReflectionUtility::Ancestry(serviceType);
    const auto identifying = std::ranges::find_if(
        ancestry, [](const Type* type) { return type->attributes.Find<ServiceIdentifyingTypeAttribute>(); });
    return std::make_shared<CoreServiceInitializer>(serviceType,
                                                    identifying != ancestry.end() ? **identifying : serviceType, false);
}

InitializerPtr CoreServiceInitializer::ForInterface(const Type& identifyingType, PropertyTree& config) {
    const Type* serviceType = ResolveServiceType(identifyingType, config);
    return serviceType ? std::make_shared<CoreServiceInitializer>(*serviceType, identifyingType, true) : nullptr;
}

CoreServiceInitializer::CoreServiceInitializer(const Type& serviceType, const Type& identifyingType, bool configurable)
    : serviceType(serviceType), identifyingType(identifyingType), configurable(configurable),
      requiredServices(ListOf<RequiredServicesAttribute, RequiredModulesAttribute>(serviceType)),
      initializeAfterServices(ListOf<InitializeAfterServicesAttribute, InitializeAfterModulesAttribute>(serviceType)) {}

bool CoreServiceInitializer::FailCoreInitializationOnServiceInitializationFail() const {
    for (const Type* type : {&identifyingType, &serviceType}) {
        if (const auto* policy = type->attributes.Find<ServiceInitializationConfigurationAttribute>())
            return policy->failCoreInitializationOnServiceInitializationFail;
    }
    return false;
}

bool CoreServiceInitializer::IsMatchingDependency(const Type* dependency) const {
    if (!dependency)
        return false;
    const bool related = identifyingType.Is(*dependency) || dependency->Is(identifyingType);
    return dependency == &serviceType || dependency == &identifyingType ||
           (related && dependency->attributes.Find<ObsoleteAttribute>());
}

std::string CoreServiceInitializer::ToString() const {
    return serviceType.name +
           (configurable ? " - TypeConfigurableCoreServiceInitializer" : " - TypeCoreServiceInitializer");
}

void CoreServiceInitializer::CreateServiceInstance() {
    if (instance)
        return;
    const auto service = ReflectionUtility::CreateInstance(&serviceType).As<ICoreService>();
    // A configured class of the wrong kind is still kept and started, when the switch lets it through; it is only
    // never handed out for the interface that it does not implement.
    if (!serviceType.Is(identifyingType)) {
        Exceptions::Throw(
            base::Error(fmt::format("'{}' is not an implementation of '{}'. Invalid 'Services Facade Config'.",
                                    serviceType.name, identifyingType.name)));
    }
    instance = std::dynamic_pointer_cast<ServiceObject>(service);
}

void CoreServiceInitializer::ClearServiceInstance() {
    if (!instance)
        return;
    instance->Retire();
    // The teardown may have been asked for, or finished, from inside the service.
    base::PostToMainThread([released = std::move(instance)] {});
}

Task<bool> CoreServiceInitializer::InitializeService() {
    if (!instance || instance->IsInitialized())
        co_return instance != nullptr;

    auto* async = dynamic_cast<IAsyncCoreService*>(instance.get());
    if (!async) {
        Log::InfoFormat("Will initialize service synchronously: {0}", identifyingType.ShortName());
        instance->Initialize();
        co_return instance->IsInitialized();
    }

    const base::CompletionSource<bool> report;
    async->InitializationSucceeded += [report] { report.SetResult(true); };
    async->InitializationFailed += [report] { report.SetResult(false); };
    Log::InfoFormat("Will initialize service asynchronously: {0}", identifyingType.ShortName());
    async->Initialize();
    co_return co_await report.GetTask();
}

Task<> CoreServiceInitializer::DeinitializeService() {
    if (!instance)
        co_return;
    const base::CompletionSource<> report;
    if (auto* async = dynamic_cast<IAsyncCoreService*>(instance.get()))
        async->Deinitialized += [report] { report.SetResult(); };
    else
        report.SetResult();
    instance->Deinitialize();
    co_await report.GetTask();
}

} // namespace Halvern::Initialization
