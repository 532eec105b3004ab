#pragma once

#include "base/math/Color.h"
#include "sdk/core/Vocabulary.h"

namespace engine::elements {
class Document;
class Label;
} // namespace engine::elements

namespace Halvern::TesterGUI::Output {

/// The status line at the foot of the tester GUI, where panels confirm what they did. A notice starts bright green
/// and fades within half a second to a dim white, where it stays until the next one.
class StatusDisplayer : public base::Tracked {
public:
    /// Uses the first label in the document's "statusBar", or adds one there.
    explicit StatusDisplayer(engine::elements::Document& document);

    void DisplayStatus(const std::string& text);
    const Ref<engine::elements::Label>& Label() const { return statusLabel; }

    float targetOpacity = 0.4f;
    float fadeSpeed = 2; ///< Of the phase, per second of real time.
    /// The green channel is over range on purpose: it shows as full green and stays green longer while fading.
    base::Color color{0, 9, 0.2f, 1};

private:
    void Apply();

    Ref<engine::elements::Label> statusLabel;
    std::optional<int> previousItem; ///< The scheduled fade, while it runs.
    float fadePhase = 0;
};

} // namespace Halvern::TesterGUI::Output
