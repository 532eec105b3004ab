#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// One line of text that the player types. A tap gives it the keyboard, which then no longer reaches the game.
class TextField : public Widget {
public:
    /// Raised on every change, typed or from code.
    Event<const std::string&> Changed;
    /// Raised by the enter key.
    Event<const std::string&> Submitted;

    std::string Text() const;
    void SetText(std::string_view value);
    void Focus();

    /// The field that has the keyboard, or none.
    static Ref<TextField> Focused();
    static void DropFocus();
    /// A key by its toolkit code, with the text it types.
    void PressKey(int key, int modifiers, std::string_view typed);

private:
    void OnLoaded() override;
    bool IsControl() const override { return true; }
    void OnTap(const PointerEvent& event) override;
};

} // namespace engine
