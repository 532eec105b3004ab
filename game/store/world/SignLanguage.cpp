#include "game/store/world/SignLanguage.h"

#include "engine/localisation/Localisation.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "game/core/LocalizationManager.h"

namespace game {

void SignLanguage::Describe(TypeBuilder<SignLanguage>& type) {
    type.Field("textures", &SignLanguage::textures);
}

void SignLanguage::OnStarted() {
    // The first language is the one baked into the plain texture.
    shown = engine::Localisation::Locales().empty() ? "" : engine::Localisation::Locales().front().code;
    LocalizationManager::LanguageDidChanged() += {this, &SignLanguage::ShowSelectedLanguage};
    ShowSelectedLanguage();
}

void SignLanguage::ShowSelectedLanguage() {
    const std::string& code = engine::Localisation::Selected().code;
    if (code == shown || engine::Localisation::Locales().empty())
        return;
    shown = code;
    const bool first = code == engine::Localisation::Locales().front().code;
    for (const std::shared_ptr<engine::Texture>& texture : textures) {
        // A language with no words of its own on a texture shows the first language's.
        const std::string translated = texture->Path() + "." + code + ".png";
        const std::string file =
            !first && !engine::Resources::Find(translated).empty() ? translated : texture->Path() + ".png";
        engine::Resources::Reading(
            file, [&] { texture->SetPixels(engine::Bitmap::Decode(engine::Resources::LoadBytes(file))); });
    }
}

} // namespace game
