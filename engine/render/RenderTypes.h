#pragma once

namespace engine {

/// Makes the components and assets of this folder, and the "model" setting of objects, known to scene data.
void RegisterRenderTypes();

} // namespace engine
