#pragma once

#include "game/core/Singleton.h"
#include <set>
#include <variant>

namespace game {

/// Keeps the waiting overlay up for as long as anyone wants it.
class WaitingScreenSystem : public Singleton<WaitingScreenSystem> {
public:
    /// A text, such as a product id, or the object that asks.
    using Caller = std::variant<std::string, const Component*>;

    void Show(const Caller& caller);
    void Hide(const Caller& caller);

private:
    std::set<Caller> callers;
};

} // namespace game
