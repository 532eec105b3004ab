/*
 * A scene component that implements the log interface over a section it does not create itself.
 * Create wires the two together and is the way to get a usable log, since the other methods rely
 * on the section and factory it sets. Incoming and sent lines are plain lines with an arrow in
 * front, so they share Log's limits and error handling.
 */
#pragma once

#include "base/Cancellation.h"
#include "sdk/testergui/foldouts/ILogFoldout.h"

namespace Halvern::TesterGUI {
class IElementFactory;
}

namespace Halvern::TesterGUI::Foldouts {

/// The rolling log section. It lives on its section's scene object and goes with it.
class LogFoldout : public engine::Component, public virtual ILogFoldout {
public:
    // The resting opacity, set on creation; a flash starts at 1 and stops on reaching it.
    static constexpr float MinimumLogOpacity = 0.7f;
    static constexpr float LogFadeSpeed = 0.6f; ///< Opacity per second of frame time.
    static constexpr const char* LeftArrow = "← ";
    static constexpr const char* RightArrow = "→ ";

    /// A closed or open section made through the factory's sub-factory.
    static Ref<LogFoldout> Create(IElementFactory& factory, const std::string& name, bool startOpen);

    bool LogTimes() const override { return logTimes; }
    void SetLogTimes(bool value) override { logTimes = value; }
    int Capacity() const override { return capacity; }
    // Takes effect with the next line, which is when surplus lines are removed.
    void SetCapacity(int value) override { capacity = value; }
    void Log(const std::string& text) override;
    void Clear() override;
    void LogIncoming(const std::string& text) override { Log(LeftArrow + text); }
    void LogSent(const std::string& text) override { Log(RightArrow + text); }
    engine::elements::Element& GetVisualElement() override;

    int LogCount() const { return logCount; }
    int RemovedCount() const { return removedCount; }

private:
    std::string Title(int count) const;
    void AddLine(const std::string& text);
    Routine Flash(base::CancellationToken token);

    // Kept for the log's lifetime, to make the Clear button and to ask whether the branch is open.
    std::shared_ptr<IElementFactory> factory;
    std::string headerFormat = "Logs ({0})";
    Ref<engine::elements::Foldout> root;
    // Lines since the last Clear, including those already dropped.
    int logCount = 0;
    int removedCount = 0;
    // Null until the first line falls out, and again after Clear.
    Ref<engine::elements::Label> statusLabel;
    base::CancellationSource cts;
    bool logTimes = true;
    int capacity = 10;
    Ref<engine::elements::Button> clearButton;
};

} // namespace Halvern::TesterGUI::Foldouts
