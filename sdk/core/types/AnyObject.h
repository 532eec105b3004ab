#pragma once

#include "base/types/TypeBuilder.h"
#include "sdk/core/Vocabulary.h"

namespace Halvern {

/// A shared object of any described type, or none. JSON read into one gives a std::string, an Array<AnyObject> or an
/// OrderedMap<std::string, AnyObject>.
struct AnyObject : base::SharedInstance {
    template <class T>
    static AnyObject Of(T value) {
        return {{&base::TypeOf<T>(), std::make_shared<T>(std::move(value))}};
    }

    explicit operator bool() const { return object != nullptr; }
    base::Instance View() const { return {type, object.get()}; }

    /// Null unless it is of that type, derives from it or implements it.
    std::shared_ptr<void> As(const Type& target) const {
        void* address = View().As(target).address;
        return address ? std::shared_ptr<void>(object, address) : nullptr;
    }
    template <class T>
    std::shared_ptr<T> As() const {
        return std::static_pointer_cast<T>(As(base::TypeOf<T>()));
    }
};

/// The described object as a T, or null.
template <class T>
T* Cast(base::Instance instance) {
    return static_cast<T*>(instance.As(base::TypeOf<T>()).address);
}

} // namespace Halvern
