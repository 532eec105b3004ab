#pragma once

#include "sdk/core/Vocabulary.h"

namespace Halvern {

class PropertyTree;

/// The switch that decides whether a programming error is thrown or only logged. Callers must be ready to go on.
class Exceptions {
public:
    /// Follows "throwExceptions" of the "diagnostics" node from now on; it is on when there is no such entry.
    /// Before this call errors are only logged.
    static void Initialize(const PropertyTree* diagnosticsConfig);
    static void Deinitialize();

    static void Throw(const std::exception_ptr& error);
    static void Throw(const std::derived_from<std::exception> auto& error) { Throw(std::make_exception_ptr(error)); }

    /// Raised for each error that is logged instead of thrown.
    static Event<const std::exception_ptr&>& WouldThrow();
};

} // namespace Halvern
