#pragma once

#include "sdk/core/services/CoreService.h"
#include "sdk/core/tree/PropertyTree.h"

namespace Halvern::Initialization {

/// One service as the core sees it: its class, the type it is known by, what it waits for, and its object.
class CoreServiceInitializer : public base::Tracked {
public:
    /// A name in a list that no registered type has stands with a null type.
    struct Dependency {
        std::string name;
        const Type* type;
    };
    /// An absent list differs from an empty one.
    using Dependencies = std::optional<std::vector<Dependency>>;

    static std::shared_ptr<CoreServiceInitializer> ForClass(const Type& serviceType);
    /// With the implementation that the configuration names, or else the default one. Null when that does not exist.
    static std::shared_ptr<CoreServiceInitializer> ForInterface(const Type& identifyingType, PropertyTree& config);

    CoreServiceInitializer(const Type& serviceType, const Type& identifyingType, bool configurable);

    const Type& ServiceType() const { return serviceType; }
    const Type& ServiceIdentifyingType() const { return identifyingType; }
    const Dependencies& RequiredServices() const { return requiredServices; }
    const Dependencies& InitializeAfterServices() const { return initializeAfterServices; }
    bool FailCoreInitializationOnServiceInitializationFail() const;
    bool IsMatchingDependency(const Type* dependency) const;
    std::string ToString() const;

    /// Null before it is created.
    ServiceObject* ServiceInstance() const { return instance.get(); }
    void CreateServiceInstance();
    void ClearServiceInstance();

    /// Gives what the service reports.
    Task<bool> InitializeService();
    Task<> DeinitializeService();

private:
    const Type& serviceType;
    const Type& identifyingType;
    bool configurable;
    Dependencies requiredServices;
    Dependencies initializeAfterServices;
    std::shared_ptr<ServiceObject> instance;
};

using InitializerPtr = std::shared_ptr<CoreServiceInitializer>;

} // namespace Halvern::Initialization
