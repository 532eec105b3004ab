#pragma once

#include <string>

namespace game {

/// Something that the computer offers for money.
class IBuyable {
public:
    virtual ~IBuyable() = default;
    virtual float GetPrice() const = 0;
    virtual std::string GetName() const = 0;
};

} // namespace game
