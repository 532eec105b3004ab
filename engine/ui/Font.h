#pragma once

#include <string>

namespace engine {

/// An installed font family.
struct Font {
    /// In the family itself, without falling back to another.
    bool HasCharacter(char32_t character) const;
    bool operator==(const Font&) const = default;

    std::string family = "Noto Sans";
};

} // namespace engine
