#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A button that opens a list to choose one text from.
class DropDown : public Widget {
public:
    /// Raised on every change, by finger or from code.
    Event<int> Changed;

    std::vector<std::string> Options() const;
    void SetOptions(const std::vector<std::string>& options);
    int Selected() const;
    /// Clamped to the options there are.
    void Select(int index);

private:
    void OnLoaded() override;
    bool IsControl() const override { return true; }
    void OnTap(const PointerEvent& event) override;
};

} // namespace engine
