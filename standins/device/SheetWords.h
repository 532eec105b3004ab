#pragma once

#include "base/Json.h"
#include "engine/scene/SceneObject.h"

#include <initializer_list>

namespace standins {

/// The words of a sheet that the phone draws itself, in the phone's language whatever the game's, or in English where
/// the sheet has none in it. The file (as "device/ReviewSheet") holds an object of texts for each language, and
/// `"rightToLeft": true` in a language that reads from the right.
class SheetWords {
public:
    explicit SheetWords(std::string file);

    /// Throws an asset error naming the file and the text when the language lacks it.
    std::string Text(std::string_view name) const;
    bool IsRightToLeft() const;

    /// Writes each text on the label or button of the same name, and mirrors the sheet when the language reads from
    /// the right, through its "mirrored" property.
    void Put(engine::SceneObject& sheet, std::initializer_list<const char*> names) const;

private:
    std::string file;
    std::string language;
    std::shared_ptr<const base::Json> texts;
};

} // namespace standins
