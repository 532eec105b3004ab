#pragma once

#include "engine/scene/SceneObject.h"

namespace bench {

/// Fills the scene with a shop of plain shapes that is as heavy as a full one, and needs no baked assets: 40 cupboards
/// with 4,000 units of 60 products and 400 price labels, and 12 people, of whom 4 are in the street. Gives the people.
/// The room is 18 by 20 metres around the origin, its aisles run along z, and its glass front is at z = -10.
std::vector<engine::Ref<engine::SceneObject>> BuildBlockShop();

} // namespace bench
