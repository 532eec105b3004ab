/*
 * The parts of Named that need no template: they turn a failed lookup or a missing component into
 * an ArgumentError naming the object's path, so Named never returns null.
 */
#include "engine/ui/Presenter.h"

#include "base/Errors.h"
#include "base/types/TypeName.h"

namespace engine {

Ref<SceneObject> detail::FindNamed(const SceneObject& root, std::string_view name) {
    const Ref<SceneObject> object = root.Find(name);
    if (!object)
        throw base::ArgumentError(fmt::format("{} has nothing called \"{}\".", root.Path(), name));
    return object;
}

void detail::ThrowWrongKind(const SceneObject& object, const std::type_info& wanted) {
    throw base::ArgumentError(fmt::format("{} is not a {}.", object.Path(), base::TypeName(wanted)));
}

} // namespace engine
