#pragma once

#include "engine/render/ActiveList.h"
#include "engine/render/Texture.h"

namespace engine {

class MeshRenderer;

/// A flat picture centred on its object, upright for someone who looks along the object's forward axis. Pitch the
/// object by 90 degrees to lay it on the floor.
///
/// One that is printed on its parent's mesh is drawn only while that mesh is found in sight, so the pictures on a
/// thousand boxes cost nothing for the boxes that stand out of sight. AllActive() holds the others.
class SpriteRenderer : public ActiveList<SpriteRenderer> {
public:
    static void Describe(base::TypeBuilder<SpriteRenderer>& type);

    /// The active ones printed on that mesh.
    static const std::vector<SpriteRenderer*>& PrintedOn(const MeshRenderer& mesh);

    /// Whether it lies on the mesh of its parent object, if the parent has one.
    bool IsPrinted() const { return printed; }
    void SetPrinted(bool value);
    /// The mesh that it is printed on now; none when it is not printed or not active.
    Ref<MeshRenderer> PrintedMesh() const { return printedOn; }

    std::shared_ptr<Texture> texture; ///< Nothing is drawn without one.
    Vec2 size{1, 1};                  ///< Metres.
    Color color;                      ///< Multiplies the picture and its opacity.
    bool glows = false;               ///< Keeps its colours in the dark.
    /// Sprites leave the depth alone, so where two overlap on the screen the one of higher order is drawn over the
    /// other, whichever is nearer; among equals the order is unspecified.
    int order = 0;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnHierarchyChanged() override;

private:
    void List();
    void Unlist();
    /// Listed again where it belongs now, if it is listed.
    void Relist();

    bool printed = false;
    bool listed = false;
    const MeshRenderer* printedKey = nullptr; ///< Where it is listed, which may be gone by the time it is unlisted.
    Ref<MeshRenderer> printedOn;
};

} // namespace engine
