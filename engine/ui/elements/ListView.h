#pragma once

#include "engine/ui/elements/Element.h"

namespace engine::elements {

/// A scrolling list that makes and binds only the rows on screen, so a list of thousands costs what a screenful
/// does. Rows are made by `makeItem` and filled by `bindItem` with the index of the item they show; the count is
/// asked for anew on each refresh, so the source may grow and shrink.
class ListView : public Element {
public:
    static constexpr const char* LayoutName = "ListView";

    std::function<Ref<Element>()> makeItem;
    std::function<void(Element& row, int index)> bindItem;
    std::function<int()> itemCount;

    /// In layout units.
    float ItemHeight() const { return itemHeight; }
    void SetItemHeight(float units);
    /// Binds the rows on screen again; the count may have changed.
    void RefreshItems();
    /// Drops every row and makes them again.
    void Rebuild();
    /// The first row on screen shows that item; -1 scrolls to the last.
    void ScrollToItem(int index);
    float Offset() const;
    void SetOffset(float units);
    /// The rows that exist now; for tests and benchmarks.
    int RowCount() const { return int(rows.size()); }
    int FirstShown() const { return firstShown; }

private:
    void OnBuilt() override;
    void OnUpdate() override;
    void Layout(bool rebind);
    int Count() const { return itemCount ? std::max(0, itemCount()) : 0; }

    std::vector<Ref<Element>> rows;
    std::vector<int> boundTo;
    float itemHeight = 18;
    float shownOffset = -1;
    float shownHeight = -1;
    int firstShown = 0;
};

} // namespace engine::elements
