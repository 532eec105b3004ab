/*
 * Keeps a short log of sent events and mirrors it in a tester GUI section. Adding stores the entry
 * under a lock on the calling thread, then queues a rebuild for the main thread, where the
 * elements are touched. Until GetVisualElement has made the section, entries gather and a rebuild
 * does nothing.
 */
#include "sdk/revenue/EventHistory.h"

#include "sdk/core/frame/ThreadUtility.h"
#include "sdk/testergui/ElementFactoryExtensions.h"

#include <cctype>

namespace Halvern::BusinessLogic {

EventHistory::EventHistory(std::string name) : name(std::move(name)) {
    for (std::size_t i = 0; i < this->name.size(); ++i) {
        // "IapRevenueTracking" gives "Iap Revenue Tracking", but a run of capitals is split too:
        // "AdID" gives "Ad I D".
        if (i > 0 && std::isupper(static_cast<unsigned char>(this->name[i])))
            formattedName += ' ';
        formattedName += this->name[i];
    }
}

void EventHistory::AddToHistory(const std::string& text) {
    {
        const std::lock_guard guard(lock);
        eventHistory.push_back({text, base::DateTime::Now()});
        ++totalEvents;
        // The 21st entry pushes out the first: 20 stay, with totalEvents at 21 and entriesRemoved
        // at 1.
        while (int(eventHistory.size()) > HistoryLength) {
            eventHistory.pop_front();
            ++entriesRemoved;
        }
    }
    ThreadUtility::ExecuteOnMainThread({this, &EventHistory::Rebuild});
}

engine::elements::Element& EventHistory::GetVisualElement(TesterGUI::IElementFactory& parent) {
    factory = parent.GetSubFactory(name);
    section = factory->Foldout();
    Rebuild();
    return *section;
}

void EventHistory::Rebuild() {
    if (!section || !factory)
        return;
    using Add = TesterGUI::ElementFactoryExtensions;
    std::deque<Entry> entries;
    int total = 0;
    int removed = 0;
    {
        // Entries and counts are copied together so that they agree, and the lock is free again
        // while the elements are built.
        const std::lock_guard guard(lock);
        entries = eventHistory;
        total = totalEvents;
        removed = entriesRemoved;
    }
    section->SetText(formattedName + " Event Log" + (total > 0 ? " (" + std::to_string(total) + ")" : ""));
    factory->Clear();
    if (removed > 0)
        Add::AddLabel(*factory, fmt::format("({} earlier entries removed)", removed));
    if (entries.empty())
        Add::AddLabel(*factory, "Nothing logged yet.");
    for (const Entry& entry : entries)
        Add::AddValueLabel(*factory, entry.time.Format("yyyy-MM-dd  : HH:mm:ss"), entry.text);
}

} // namespace Halvern::BusinessLogic
