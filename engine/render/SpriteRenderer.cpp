/*
 * Keeps an active sprite in one of two places: under its parent's mesh in printedSprites, or in
 * the ActiveList. List chooses by the flag and the parent, and Unlist undoes that choice from
 * printedKey, so a change of either has to go through Relist.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/MeshRenderer.h"

#include <unordered_map>
#include <utility>

namespace engine {
namespace {

// The mesh addresses serve as keys only and are not followed. Unlist drops an entry with its last
// sprite.
base::ProcessState<std::unordered_map<const MeshRenderer*, std::vector<SpriteRenderer*>>> printedSprites;

} // namespace

const std::vector<SpriteRenderer*>& SpriteRenderer::PrintedOn(const MeshRenderer& mesh) {
    static const std::vector<SpriteRenderer*> none;
    const auto found = printedSprites->find(&mesh);
    return found == printedSprites->end() ? none : found->second;
}

void SpriteRenderer::SetPrinted(bool value) {
    if (value == printed)
        return;
    printed = value;
    Relist();
}

void SpriteRenderer::OnEnabled() {
    List();
}

void SpriteRenderer::OnDisabled() {
    Unlist();
}

void SpriteRenderer::OnHierarchyChanged() {
    Relist();
}

void SpriteRenderer::Relist() {
    if (listed) {
        Unlist();
        List();
    }
}

void SpriteRenderer::List() {
    const Ref<SceneObject> parent = Object().Parent();
    printedOn = printed && parent ? parent->Get<MeshRenderer>() : nullptr;
    if (printedOn) {
        printedKey = printedOn.Get();
        (*printedSprites)[printedKey].push_back(this);
    } else {
        ActiveList::OnEnabled();
    }
    listed = true;
}

void SpriteRenderer::Unlist() {
    if (!listed)
        return;
    listed = false;
    // The key tells which list holds the sprite; printedOn cannot, as its mesh may have been
    // destroyed since.
    if (!printedKey) {
        ActiveList::OnDisabled();
        return;
    }
    printedOn = nullptr;
    const auto found = printedSprites->find(std::exchange(printedKey, nullptr));
    if (found == printedSprites->end())
        return;
    std::erase(found->second, this);
    if (found->second.empty())
        printedSprites->erase(found);
}

} // namespace engine
