#pragma once

#include "sdk/core/services/CoreService.h"

namespace engine::elements {
class Document;
}

namespace Halvern::TesterGUI {

/// A rectangle in fractions of the screen, from its top left corner, y down.
struct NormalizedRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// The tester GUI: the debug window that the corner gesture or the scene's button opens.
class ITesterGUIService : public virtual ICoreService {
public:
    /// Lays the GUI out on a document that has just been shown; the document owner calls it. False when that fails,
    /// in which case the caller hides the document again.
    virtual bool AttachToDocument(engine::elements::Document& document) = 0;
    /// Nothing while visible.
    virtual void Show() = 0;
    /// Closes the GUI and remembers that it was closed.
    virtual void Hide() = 0;
    /// True after a show, false after a hide.
    virtual Event<bool>& OnVisibilityChanged() = 0;
    /// After every hide.
    virtual Event<>& Hidden() = 0;
    /// Between a completed show and the next hide.
    virtual bool IsVisible() const = 0;
    /// The frame-rate overlay; nothing without the counter.
    virtual void ShowFPSCounter() = 0;
    virtual void HideFPSCounter() = 0;
    virtual void PlaceFPSMarker(const std::string& description) = 0;
    virtual void SetFPSPosition(const NormalizedRect& normalizedRect) = 0;
    /// A short notice on the status line, while the GUI shows.
    virtual void DisplayStatus(const std::string& message) = 0;
};

} // namespace Halvern::TesterGUI
