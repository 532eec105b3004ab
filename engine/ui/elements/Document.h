#pragma once

#include "engine/ui/elements/Element.h"
#include "engine/ui/elements/StyleSheet.h"

namespace engine::elements {

/// How a document is drawn: above which others, and how large.
struct PanelSettings {
    /// The density that the document's units are drawn for. Twice the density draws everything half as large.
    static constexpr float BaseDpi = 160;

    std::string name;
    float sortingOrder = 0; ///< Higher draws above; every game screen is below 1.
    float referenceDpi = BaseDpi;

    /// Reads {"sortingOrder": 100, "referenceDpi": 160}. Throws FormatError.
    static PanelSettings FromJson(const base::Json& json);
};

/// Shows a tree of elements over the whole screen, built afresh from its layout each time it is enabled and dropped
/// when it is disabled. Elements marked kept (Element::SetKept) are taken out before the tree is dropped, so an owner
/// can add them again the next time.
///
/// A layout is {"children": [node...]} with each node {"type": "Label", "name": "...", "classes": [...],
/// "style": {...}, "text": "...", "children": [...]}. The types are Element, Label, Button, Toggle, Slider,
/// TextField, DropDown, ScrollView and Foldout.
class Document : public Component {
public:
    /// Both throw FormatError, naming the place in the layout.
    void SetLayout(base::Json layout);
    const base::Json& Layout() const { return layout; }
    void SetStyles(std::shared_ptr<const StyleSheet> sheet);
    const std::shared_ptr<const StyleSheet>& Styles() const { return styles; }
    bool HasLayout() const { return !layout.IsNull(); }

    const PanelSettings* Settings() const { return settings ? &*settings : nullptr; }
    void SetSettings(const PanelSettings& value);
    /// Redraws at once at the new density.
    void SetReferenceDpi(float dpi);

    /// The top of the tree while the document is enabled; none otherwise.
    Ref<Element> Root() const { return root; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Build();
    void Drop();
    void ApplySettings();

    base::Json layout;
    std::shared_ptr<const StyleSheet> styles;
    std::optional<PanelSettings> settings;
    Ref<Element> root;
};

/// Makes an element of a kind that layouts name. Throws FormatError for an unknown kind.
Ref<Element> CreateElementOfKind(std::string_view kind, std::string name = {});

} // namespace engine::elements
