#pragma once

namespace engine {

void RegisterAnimationTypes();

} // namespace engine
