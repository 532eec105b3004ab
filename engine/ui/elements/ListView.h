#pragma once

#include "engine/ui/elements/Element.h"

namespace engine::elements {

/// A scrolling list that makes and binds only the rows on screen, so a list of thousands costs what a screenful
/// does. Rows are made by `makeItem` and filled by `bindItem` with the index of the item they show; the count is
/// asked for anew on each refresh, so the source may grow and shrink.
///
/// Rows are ItemHeight() high, or, with varying heights, as high as their content once bound; a row not yet bound
/// counts as ItemHeight() until then.
class ListView : public Element {
public:
    static constexpr const char* LayoutName = "ListView";

    std::function<Ref<Element>()> makeItem;
    std::function<void(Element& row, int index)> bindItem;
    std::function<int()> itemCount;

    /// In layout units: every row's height, or the guess for rows not yet measured.
    float ItemHeight() const { return itemHeight; }
    void SetItemHeight(float units);
    bool HasVaryingHeights() const { return varying; }
    void SetVaryingHeights(bool value);
    /// Binds the rows on screen again; the count may have changed.
    void RefreshItems();
    /// Drops every row and makes them again.
    void Rebuild();
    /// The first row on screen shows that item; -1 scrolls to the end.
    void ScrollToItem(int index);
    float Offset() const;
    void SetOffset(float units);
    /// The height of all items, as far as they are known.
    float ContentHeight() const { return starts.empty() ? 0 : starts.back(); }
    /// The rows that exist now; for tests and benchmarks.
    int RowCount() const { return int(rows.size()); }
    int FirstShown() const { return firstShown; }

private:
    void OnBuilt() override;
    void OnUpdate() override;
    void Layout(bool rebind);
    bool Place(int count, float height, bool rebind);
    void Measure(int count);
    int Count() const { return itemCount ? std::max(0, itemCount()) : 0; }
    float Height(int index) const { return varying ? heights[std::size_t(index)] : itemHeight; }

    std::vector<Ref<Element>> rows;
    std::vector<int> boundTo;
    std::vector<float> heights; ///< Of each item, when they vary.
    std::vector<float> starts;  ///< The top of each item, and the end after the last.
    float itemHeight = 18;
    float startsHeight = 0; ///< The item height that `starts` was reckoned with.
    bool varying = false;
    float shownOffset = -1;
    float shownHeight = -1;
    int firstShown = 0;
};

} // namespace engine::elements
