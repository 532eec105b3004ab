#pragma once

#include "base/ProcessState.h"
#include "base/Ref.h"

#include <memory>

namespace platform {

/// The one implementation of an outside SDK's interface. The program installs it before the scene loads.
template <class Interface>
class Installed {
public:
    static void Set(std::unique_ptr<Interface> implementation) { *slot = std::move(implementation); }

    /// Throws NoneError when none is installed.
    static Interface& Get() {
        if (!*slot)
            base::detail::ThrowNone(typeid(Interface*));
        return **slot;
    }

private:
    static inline base::ProcessState<std::unique_ptr<Interface>> slot;
};

} // namespace platform
