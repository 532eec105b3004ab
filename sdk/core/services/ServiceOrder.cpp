#include "sdk/core/services/ServiceOrder.h"

#include "sdk/core/logging/Log.h"
#include "sdk/core/services/ServiceAttributes.h"
#include "sdk/core/utility/ExtensionMethods.h"

namespace Halvern::Initialization {
namespace {

using Dependency = CoreServiceInitializer::Dependency;
using Initializers = std::vector<InitializerPtr>;

std::vector<Dependency> ConfigurableInterfaces() {
    std::vector<Dependency> interfaces;
    for (const Type* type :
         ReflectionUtility::GetInheritingTypes<ICoreService>({.includeAbstract = true, .includeInterfaces = true})) {
        if (type->attributes.Find<ServiceTypeKeyAttribute>())
            interfaces.push_back({type->name, type});
    }
    return interfaces;
}

Initializers Discover(const std::vector<Dependency>& configurable, PropertyTree& config) {
    TypeFilter unconfigured;
    for (const Dependency& interface : configurable)
        unconfigured.excludingDerivingFrom.push_back(interface.type);

    Initializers all;
    for (const Type* type : ReflectionUtility::GetInheritingTypes<ICoreService>(unconfigured))
        all.push_back(CoreServiceInitializer::ForClass(*type));
    for (const Dependency& interface : configurable) {
        if (InitializerPtr initializer = CoreServiceInitializer::ForInterface(*interface.type, config))
            all.push_back(std::move(initializer));
    }
    return all;
}

Initializers Matching(const Initializers& all, const std::vector<Dependency>& list) {
    Initializers matches = all;
    std::erase_if(matches, [&](const InitializerPtr& candidate) {
        return std::ranges::none_of(list, [&](auto& each) { return candidate->IsMatchingDependency(each.type); });
    });
    return matches;
}

Initializers DependenciesOf(const CoreServiceInitializer& service, const Initializers& all,
                            const std::vector<Dependency>& configurable) {
    const auto& after = service.InitializeAfterServices();
    const auto& required = service.RequiredServices();
    Initializers earlier = after ? Matching(all, *after) : Initializers();
    if (required || !after)
        std::ranges::copy(Matching(all, required.value_or(configurable)), std::back_inserter(earlier));
    return earlier;
}

bool CheckRequiredServices(const CoreServiceInitializer& service, const Initializers& all) {
    std::vector<std::string> missing;
    std::string redundant;
    for (const Dependency& required : service.RequiredServices().value_or(std::vector<Dependency>())) {
        const Initializers matches = Matching(all, {required});
        if (matches.empty())
            missing.push_back(required.name);
        if (matches.size() < 2)
            continue;
        redundant += "\n'" + required.name + "': ";
        for (const InitializerPtr& match : matches)
            redundant += "'" + match->ServiceType().name + "', ";
    }
    if (missing.empty() && redundant.empty())
        return true;

    Log::ErrorFormat(
        "Cannot Initialize Core. Services required by '{0}' are not set up correctly.{1}{2}\nCheck Service Facade "
        "Config "
        "Node, install missing services or remove redundant implementations of services.",
        service.ServiceType().name,
        missing.empty() ? "" : fmt::format("\nMissing required services: '{}'.", fmt::join(missing, "', '")),
        redundant.empty() ? "" : "\nRedundant implementations found of required service types:" + redundant);
    return false;
}

} // namespace

std::optional<Initializers> DiscoverServicesInOrder(PropertyTree& config) {
    const std::vector<Dependency> configurable = ConfigurableInterfaces();
    const Initializers all = Discover(configurable, config);

    bool allRequiredFound = true;
    const auto dependencies = [&](const InitializerPtr& service) {
        allRequiredFound &= CheckRequiredServices(*service, all);
        return DependenciesOf(*service, all, configurable);
    };
    try {
        Initializers sorted =
            ExtensionMethods::TopologicalSort(all, dependencies, true, &CoreServiceInitializer::ToString);
        return allRequiredFound ? std::optional(std::move(sorted)) : std::nullopt;
    } catch (const base::InvalidOperationError& cycle) {
        throw base::Error(fmt::format("Core initialization failed. Cyclic dependency between services found. Details "
                                      "can be found in inner exception:\n'{}'",
                                      cycle.what()),
                          std::current_exception());
    }
}

} // namespace Halvern::Initialization
