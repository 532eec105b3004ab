/*
 * Shows a notice in the status bar's label and fades it by running fadePhase from 0 to 1.
 * DisplayStatus resets the phase and schedules a step per frame unless one is still running, and
 * Apply turns the phase into colour and opacity. Without a status bar the label stays null and
 * notices are dropped.
 */
#include "sdk/testergui/console/StatusDisplayer.h"

#include "base/Clock.h"
#include "engine/ui/elements/Controls.h"
#include "engine/ui/elements/Document.h"
#include "sdk/testergui/Styles.h"

namespace Halvern::TesterGUI::Output {

using namespace engine::elements;

StatusDisplayer::StatusDisplayer(Document& document) {
    const Ref<Element> bar = document.Root() ? document.Root()->Query(Styles::UIObjectNames::StatusBar) : nullptr;
    if (!bar)
        return;
    statusLabel = bar->Query<engine::elements::Label>();
    if (!statusLabel) {
        statusLabel = Element::Create<engine::elements::Label>();
        statusLabel->AddClass(Styles::UIStyles::statusText);
        bar->Add(*statusLabel);
    }
}

void StatusDisplayer::DisplayStatus(const std::string& text) {
    if (!statusLabel)
        return;
    statusLabel->SetText(text);
    fadePhase = 0;
    Apply();
    // A fade under way simply starts over.
    if (previousItem && statusLabel->IsScheduled(*previousItem))
        return;
    // The label runs the callbacks and may outlive this object, so both check the token before
    // touching a member.
    const base::Life life = Lifetime();
    previousItem = statusLabel->EveryFrameUntil(
        [this, life] {
            if (!life.IsAlive())
                return;
            fadePhase = std::min(1.0f, fadePhase + base::Clock::UnscaledDeltaTime() * fadeSpeed);
            Apply();
        },
        [this, life] { return !life.IsAlive() || fadePhase >= 1; });
}

void StatusDisplayer::Apply() {
    const float phase = fadePhase;
    // Halfway, green is 9 + (1 - 9) × 0.5 = 5 and opacity is 1 + 0.5 × (0.4 - 1) = 0.7.
    statusLabel->SetTextColor({color.r + (1 - color.r) * phase, color.g + (1 - color.g) * phase,
                               color.b + (1 - color.b) * phase, color.a + (1 - color.a) * phase});
    statusLabel->SetOpacity(1 + phase * (targetOpacity - 1));
}

} // namespace Halvern::TesterGUI::Output
