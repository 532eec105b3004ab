#pragma once

#include "sdk/testergui/elements/ElementInterfaces.h"

namespace Halvern::TesterGUI::Foldouts {

/// A small section that a panel keeps as a rolling log of its own activity: only the newest lines stay, a grey note
/// counts those that fell out, and the section flashes when a line arrives while it is open.
class ILogFoldout : public virtual Elements::IGetVisualElement {
public:
    /// Stamp each line with the seconds since the app started. On by default.
    virtual bool LogTimes() const = 0;
    virtual void SetLogTimes(bool value) = 0;
    /// Lines kept; 10 by default.
    virtual int Capacity() const = 0;
    virtual void SetCapacity(int value) = 0;
    /// Never fails.
    virtual void Log(const std::string& text) = 0;
    virtual void Clear() = 0;
    /// "← " + text.
    virtual void LogIncoming(const std::string& text) = 0;
    /// "→ " + text.
    virtual void LogSent(const std::string& text) = 0;
};

} // namespace Halvern::TesterGUI::Foldouts
