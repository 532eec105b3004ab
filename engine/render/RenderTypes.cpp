/*
 * Connects the render classes to scene data. The Describe methods pair field names with members,
 * and RegisterRenderTypes puts types, enum names, asset loaders and the "model" expander in the
 * registries. The loaders and the expander are only stored there and run later, when an asset or a
 * scene asks for them.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

// The extension is added here, so asset paths go without it. Parsing runs inside
// Resources::Reading, which is given the file's name along with the work.
std::shared_ptr<Model> LoadModel(const std::string& path) {
    const std::string file = path + ".model";
    const std::string bytes = Resources::LoadBytes(file);
    std::shared_ptr<Model> model;
    Resources::Reading(file, [&] { model = std::make_shared<Model>(ModelFile::Read(bytes)); });
    return model;
}

} // namespace

void Outline::Describe(base::TypeBuilder<Outline>& type) {
    type.Field("color", &Outline::color).Field("width", &Outline::width);
}

// The member pointer to printed does not go through SetPrinted, so nothing is relisted when a
// value is stored this way; List reads it when the sprite is enabled.
void SpriteRenderer::Describe(base::TypeBuilder<SpriteRenderer>& type) {
    type.Field("texture", &SpriteRenderer::texture)
        .Field("size", &SpriteRenderer::size)
        .Field("color", &SpriteRenderer::color)
        .Field("glows", &SpriteRenderer::glows)
        .Field("order", &SpriteRenderer::order)
        .Field("printed", &SpriteRenderer::printed);
}

void WorldText::Describe(base::TypeBuilder<WorldText>& type) {
    type.Field("text", &WorldText::text)
        .Field("color", &WorldText::color)
        .Field("height", &WorldText::height)
        .Field("box", &WorldText::box)
        .Field("align", &WorldText::align)
        .Field("resolution", &WorldText::resolution)
        .Field("glows", &WorldText::glows);
}

void RegisterRenderTypes() {
    using Align = WorldText::Align;
    // These strings are the spellings of the values that WorldText's align field can hold.
    base::RegisterEnum<Align>("WorldText.Align",
                              {{"Left", Align::Left}, {"Center", Align::Center}, {"Right", Align::Right}});
    base::RegisterType<Atmosphere>("Atmosphere");
    base::RegisterType<Camera>("Camera");
    base::RegisterType<IndoorLight>("IndoorLight");
    base::RegisterType<Material>("Material");
    base::RegisterType<MeshRenderer>("MeshRenderer");
    base::RegisterType<Outline>("Outline");
    base::RegisterType<ParticleSystem>("ParticleSystem");
    base::RegisterType<PointLight>("PointLight");
    base::RegisterType<SpriteRenderer>("SpriteRenderer");
    base::RegisterType<SunLight>("SunLight");
    base::RegisterType<VirtualCamera>("VirtualCamera");
    base::RegisterType<WorldText>("WorldText");

    Resources::SetLoader(base::TypeOf<Model>(), LoadModel);
    // Creating the texture only settles which file it uses; decoding waits until its pixels or
    // size are asked for.
    Resources::SetLoader(base::TypeOf<Texture>(),
                         [](const std::string& path) { return std::make_shared<Texture>(path); });
    // An object whose setting is "crate" asks for the asset "models/crate", which LoadModel reads
    // from "models/crate.model".
    SceneLoader::AddExpander("model", [](SceneObject& object, const std::string& name) {
        Resources::Load<Model>("models/" + name)->BuildOn(object);
    });
}

} // namespace engine
