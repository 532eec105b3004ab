/*
 * Packs a named set of files into one gzipped string of length-prefixed pieces, reads it back, and
 * keeps a process-wide table of loaded bundles by name.
 */
#include "sdk/core/assets/AssetBundle.h"

#include "base/Gzip.h"
#include "base/ProcessState.h"
#include "base/text/Numbers.h"

#include <fmt/format.h>

namespace Halvern::Assets {
namespace {

base::ProcessState<OrderedMap<std::string, std::shared_ptr<AssetBundle>>> loaded;

// Cuts one piece off the front of rest: from "2:ui1:a3:xyz" it returns "ui" and leaves "1:a3:xyz".
// A missing colon or an unreadable number becomes the length -1 and throws, as does a length
// beyond the remaining bytes.
std::string Take(std::string_view& rest) {
    const std::size_t colon = rest.find(':');
    const std::int64_t length = colon != rest.npos ? base::ParseInt64(rest.substr(0, colon)).value_or(-1) : -1;
    if (length < 0 || std::size_t(length) > rest.size() - colon - 1)
        throw base::FormatError("The bundle is cut short or not a bundle.");
    const std::string_view piece = rest.substr(colon + 1, length);
    rest.remove_prefix(colon + 1 + length);
    return std::string(piece);
}

} // namespace

AssetBundle AssetBundle::Unpack(std::string_view bytes, std::atomic<float>* progress) {
    const std::string unpacked = base::Gunzip(bytes);
    std::string_view rest = unpacked;
    AssetBundle bundle{Take(rest)};
    while (!rest.empty()) {
        if (progress)
            *progress = 1 - float(rest.size()) / float(unpacked.size());
        const std::string file = Take(rest);
        // A file name that occurs twice keeps the later content.
        bundle.files[file] = Take(rest);
    }
    if (progress)
        *progress = 1;
    return bundle;
}

std::string AssetBundle::Pack() const {
    std::string bytes = fmt::format("{}:{}", name.size(), name);
    for (const auto& [file, content] : files)
        bytes += fmt::format("{}:{}{}:{}", file.size(), file, content.size(), content);
    return base::Gzip(bytes);
}

std::shared_ptr<AssetBundle> AssetBundle::Load(AssetBundle bundle) {
    std::shared_ptr<AssetBundle>& slot = (*loaded)[bundle.name];
    // A name that is already loaded gives null and keeps the first bundle.
    return slot ? nullptr : slot = std::make_shared<AssetBundle>(std::move(bundle));
}

std::shared_ptr<AssetBundle> AssetBundle::FindLoaded(std::string_view name) {
    const auto* found = loaded->Find(name);
    return found ? *found : nullptr;
}

void AssetBundle::Unload() const {
    // The table may hold the last reference to this bundle, so the key is a copy that outlives the
    // bundle's own name.
    loaded->Remove(std::string(name));
}

} // namespace Halvern::Assets
