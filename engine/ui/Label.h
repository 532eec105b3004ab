#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Text with line breaks, <color=red> or <color=#ff8800>, <b>, <i>, and <sprite index=1> or <sprite=1> for the picture
/// "ui/sprites/1". Arabic is shown readably whether or not it was handed over reversed.
class Label : public Widget {
public:
    /// As it was set, or as the key gives it.
    std::string Text() const;
    /// Costs nothing when the text is the same.
    void SetText(std::string_view value);
    /// Shows that entry of the string table and follows the language, until SetText.
    void SetTextKey(std::string_view key);

    /// Says that Arabic arrives reversed, for text that the string table cannot settle.
    bool IsRightToLeft() const;
    void SetRightToLeft(bool value);

    Color TextColor() const;
    void SetTextColor(Color value);
};

} // namespace engine
