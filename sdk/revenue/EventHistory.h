#pragma once

#include "base/DateTime.h"
#include "sdk/testergui/IElementFactory.h"

#include <deque>
#include <mutex>

namespace Halvern::BusinessLogic {

/// The latest events that a tracker sent, for its section in the tester GUI.
class EventHistory : public base::Tracked {
public:
    static constexpr int HistoryLength = 20;

    explicit EventHistory(std::string name);

    /// From any thread. The oldest entry goes once there are more than HistoryLength.
    void AddToHistory(const std::string& text);
    /// A closed section that shows the entries and follows later ones.
    engine::elements::Element& GetVisualElement(TesterGUI::IElementFactory& parent);

    /// "AdImpressionTracking" reads "Ad Impression Tracking".
    const std::string& FormattedName() const { return formattedName; }

private:
    struct Entry {
        std::string text;
        base::DateTime time; ///< Local.
    };

    void Rebuild();

    std::string name;
    std::string formattedName;
    std::mutex lock; // Guards the entries and counts, which an impression may add to off the main thread.
    std::deque<Entry> eventHistory;
    int totalEvents = 0;
    int entriesRemoved = 0;
    std::shared_ptr<TesterGUI::IElementFactory> factory;
    Ref<engine::elements::Foldout> section;
};

} // namespace Halvern::BusinessLogic
