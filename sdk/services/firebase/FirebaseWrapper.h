#pragma once

#include "base/ProcessState.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/types/ReflectionUtility.h"

namespace Halvern::Firebase {

/// The process's one implementation of a plug-in's interface: the first that is registered. It is there before the
/// services and outlasts a restart of the core.
template <class Interface>
class FirebaseWrapper {
public:
    /// Fails with the message when no implementation is registered.
    static Interface& Get(const char* whenMissing) {
        if (!*implementation) {
            const std::vector<const Type*> types = ReflectionUtility::GetInheritingTypes<Interface>();
            if (types.empty())
                throw base::Error(whenMissing);
            *implementation = ReflectionUtility::CreateInstance(types.front()).template As<Interface>();
            Log::InfoFormat("Created: {0}", types.front()->name);
        }
        return **implementation;
    }

private:
    static inline base::ProcessState<std::shared_ptr<Interface>> implementation;
};

} // namespace Halvern::Firebase
