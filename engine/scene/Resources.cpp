/*
 * Finds shipped files in a list of folders and turns them into shared documents and assets. Load
 * first looks among the assets already made, then uses the loader set for the requested type, or
 * else reads a JSON file through AssetReader, which comes back to Load for each path it meets.
 * Documents and assets stay in one process-wide library. Format errors are given the name of the
 * file being read on their way out.
 */
#include "engine/scene/Resources.h"

#include "base/Files.h"
#include "base/ProcessState.h"
#include "base/types/TypeName.h"
#include "engine/scene/AssetReader.h"

#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <set>

namespace engine {
namespace {

struct Library {
    std::vector<std::string> folders;
    std::map<std::string, std::shared_ptr<const base::Json>, std::less<>> documents;
    std::map<const base::Type*, Resources::Loader> loaders;
    // One path can have several entries, because it may be requested as types that are not related
    // to each other.
    std::multimap<std::string, base::SharedInstance, std::less<>> assets;
    // Paths of the data assets being read at this moment, from the outermost to those they refer
    // to.
    std::set<std::string> loading;
    std::string language;
};
base::ProcessState<Library> library;

base::SharedInstance LoadData(const std::string& path, const base::Type& expected) {
    const auto document = Resources::LoadJson(path);
    // If A refers to B and B to A, the second request for A finds it still in the set and throws
    // instead of recursing without end.
    if (!library->loading.insert(path).second)
        throw AssetError(path + ".json: it refers to itself");
    // A shared_ptr runs its deleter even for a null pointer, so the mark is erased on return and
    // on an exception alike. It is made only after the insertion succeeded; a refused inner
    // request therefore leaves the outer one's mark in place.
    const std::shared_ptr<void> done(nullptr, [&](void*) { library->loading.erase(path); });

    base::SharedInstance asset;
    Resources::Reading(path + ".json", [&] {
        // It is kept as its own class, so that a later request for a base of it finds the same object.
        const base::Json* named = document->Find("type");
        const base::Type* type = named ? base::FindType(named->AsText()) : nullptr;
        // A name that is unknown, or is not a kind of the expected type, falls back to the
        // expected type.
        asset.type = type && type->Is(expected) ? type : &expected;
        asset.object = AssetReader().ReadNew(*document, *asset.type);
    });
    return asset;
}

std::shared_ptr<void> Cast(const base::SharedInstance& asset, const base::Type& type) {
    // The result shares ownership with the stored asset but points to its part of the requested
    // type, whose address can differ from that of the whole object.
    return {asset.object, base::Instance{asset.type, asset.object.get()}.As(type).address};
}

} // namespace

void Resources::AddFolder(std::string folder) {
    // Put in front because Find takes the first match, so a later folder can override single files
    // of an earlier one.
    library->folders.insert(library->folders.begin(), std::move(folder));
}

std::string Resources::Find(std::string_view file) {
    for (const std::string& folder : library->folders) {
        if (std::string path = fmt::format("{}/{}", folder, file); base::FileExists(path))
            return path;
    }
    return {};
}

std::string Resources::Locate(std::string_view file) {
    std::string path = Find(file);
    if (path.empty())
        throw MissingAssetError(fmt::format("{}: there is no such asset", file));
    return path;
}

const std::string& Resources::Language() {
    return library->language;
}

void Resources::SetLanguage(std::string code) {
    library->language = std::move(code);
}

std::string Resources::InLanguage(std::string_view file, std::string_view code) {
    if (code.empty())
        return std::string(file);
    // The code goes before the ending: "_Sprites/Eggs.Edge.png" has the copy "_Sprites/Eggs.Edge.ar.png".
    const size_t dot = file.rfind('.');
    // A dot counts only after the last slash. For "fonts.v2/Main" and "ar" the dot belongs to the
    // folder, so the copy is "fonts.v2/Main.ar".
    const bool ended = dot != std::string_view::npos && file.find('/', dot) == std::string_view::npos;
    const size_t end = ended ? dot : file.size();
    std::string copy = fmt::format("{}.{}{}", file.substr(0, end), code, file.substr(end));
    return Find(copy).empty() ? std::string(file) : copy;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    // The set sorts the names and merges a file that several folders have.
    std::set<std::string> files;
    for (const std::string& root : library->folders) {
        // With an error code, a root without this folder yields no entries instead of throwing.
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(fmt::format("{}/{}", root, folder), missing)) {
            if (entry.is_regular_file())
                files.insert(fmt::format("{}/{}", folder, entry.path().filename().string()));
        }
    }
    return {files.begin(), files.end()};
}

std::string Resources::LoadBytes(std::string_view file) {
    return base::ReadFile(Locate(file));
}

std::shared_ptr<const base::Json> Resources::LoadJson(std::string_view path) {
    if (const auto known = library->documents.find(path); known != library->documents.end())
        return known->second;
    const std::string file = fmt::format("{}.json", path);
    // Read outside Reading, so a missing file leaves as MissingAssetError. When another asset's
    // data named it, the Reading around that asset then reports the file with the faulty
    // reference.
    const std::string text = LoadBytes(file);
    std::shared_ptr<const base::Json> document;
    Reading(file, [&] { document = std::make_shared<base::Json>(base::Json::Parse(text)); });
    return library->documents[std::string(path)] = document;
}

std::shared_ptr<void> Resources::Load(std::string_view path, const std::type_info& type) {
    const base::Type* known = base::FindType(type);
    if (!known)
        throw base::InvalidOperationError(base::TypeName(type) + " is not a registered kind of asset.");
    return Load(path, *known);
}

std::shared_ptr<void> Resources::Load(std::string_view path, const base::Type& type) {
    for (auto [each, end] = library->assets.equal_range(path); each != end; ++each) {
        // An asset stored as a derived class also serves requests for its bases. The reverse does
        // not hold: a request for a derived type passes over an entry stored as the base.
        if (each->second.type->Is(type))
            return Cast(each->second, type);
    }
    const std::string name(path);
    // Loaders are matched by the exact type, not by its bases.
    const auto loader = library->loaders.find(&type);
    const base::SharedInstance asset =
        loader != library->loaders.end() ? base::SharedInstance{&type, loader->second(name)} : LoadData(name, type);
    // Stored only once loading has succeeded, so a failed request is tried afresh the next time.
    library->assets.emplace(name, asset);
    return Cast(asset, type);
}

void Resources::SetLoader(const base::Type& type, Loader loader) {
    library->loaders[&type] = std::move(loader);
}

void Resources::Reading(std::string_view file, const std::function<void()>& read) {
    try {
        // An AssetError is not a FormatError and passes through unchanged, so with nested assets
        // the message keeps the innermost file.
        read();
    } catch (const base::FormatError& error) {
        throw AssetError(fmt::format("{}: {}", file, error.what()));
    }
}

} // namespace engine
