/*
 * Looks up a sheet's texts in a JSON file and writes them on its labels and buttons. The language
 * is chosen once, in the constructor, so a later change of the phone's language needs a new
 * object.
 */
#include "standins/device/SheetWords.h"

#include "engine/scene/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/Presenter.h"
#include "engine/ui/View.h"
#include "platform/Device.h"

namespace standins {

// The parameter has been moved from by the time the file is loaded, hence `this->file`; it is
// ready because `file` is declared before `texts`.
SheetWords::SheetWords(std::string file) : file(std::move(file)), texts(engine::Resources::LoadJson(this->file)) {
    const std::string& phone = platform::Device::Current().language;
    language = texts->Find(phone) ? phone : "en";
}

std::string SheetWords::Text(std::string_view name) const {
    const base::Json* words = texts->Find(language);
    const base::Json* text = words ? words->Find(name) : nullptr;
    // There is no fallback for a single text: one missing from the chosen language throws even
    // when English has it.
    if (!text || !text->IsText())
        throw engine::AssetError(fmt::format("{}.json: {}/{}: missing", file, language, name));
    return text->AsText();
}

bool SheetWords::IsRightToLeft() const {
    const base::Json* words = texts->Find(language);
    const base::Json* rightToLeft = words ? words->Find("rightToLeft") : nullptr;
    return rightToLeft && rightToLeft->AsBool();
}

void SheetWords::Put(engine::SceneObject& sheet, std::initializer_list<const char*> names) const {
    for (const char* name : names) {
        const engine::Ref<engine::SceneObject> object = engine::Named<engine::SceneObject>(sheet, name);
        // An object with a Label is written directly; any other is looked up again as a Button.
        if (const auto label = object->Get<engine::Label>())
            label->SetText(Text(name));
        else
            engine::Named<engine::Button>(sheet, name)->SetText(Text(name));
    }
    sheet.Get<engine::View>()->SetProperty("mirrored", IsRightToLeft());
}

} // namespace standins
