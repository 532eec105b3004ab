#pragma once

#include "base/Errors.h"
#include "base/Json.h"

#include <functional>
#include <memory>
#include <typeinfo>

namespace base {
class Type;
}

namespace engine {

/// A shipped file is wrong. The message gives the file, the place inside it and the reason.
struct AssetError : base::Error {
    using base::Error::Error;
};

/// A shipped file is missing. That is a fault of the data that names it, and is reported as one when there is such
/// data.
struct MissingAssetError : base::FormatError {
    using base::FormatError::FormatError;
};

/// The files that ship with the program, named by their path below an asset folder.
class Resources {
public:
    /// Folders added later are searched first.
    static void AddFolder(std::string folder);

    /// The full name of a file such as "sounds/Click.wav"; empty when there is none.
    static std::string Find(std::string_view file);
    /// The same, but throws MissingAssetError.
    static std::string Locate(std::string_view file);
    /// The language whose own copies of files are preferred: with "ar", `_Sprites/Bread.ar.png` stands in for
    /// `_Sprites/Bread.png` wherever it exists. Empty for none.
    static const std::string& Language();
    static void SetLanguage(std::string code);
    /// The name of the file's copy in that language, where there is one; otherwise the file's own.
    static std::string InLanguage(std::string_view file, std::string_view code);
    /// The files directly in a folder, as "strings/en.json", sorted.
    static std::vector<std::string> List(std::string_view folder);

    static std::string LoadBytes(std::string_view file);
    /// From path + ".json". The document is read once and shared.
    static std::shared_ptr<const base::Json> LoadJson(std::string_view path);

    /// The asset at a path without extension, loaded once and shared. A data asset is a JSON file for a described,
    /// registered class; other kinds have a loader. In data, a shared_ptr field given as a text is such a path.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(path, typeid(T)));
    }
    static std::shared_ptr<void> Load(std::string_view path, const std::type_info& type);
    static std::shared_ptr<void> Load(std::string_view path, const base::Type& type);

    using Loader = std::function<std::shared_ptr<void>(const std::string& path)>;
    static void SetLoader(const base::Type& type, Loader loader);

    /// Runs the function; a FormatError from it becomes an AssetError of that file.
    static void Reading(std::string_view file, const std::function<void()>& read);
};

} // namespace engine
