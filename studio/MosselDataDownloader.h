#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace mossel::Components {

/// Fetches everything that the framework downloads. Each subscriber sees every result and knows its own by the id.
class MosselDataDownloader : public engine::Component {
public:
    struct DownloadedData {
        std::string DataId;
        std::optional<std::string> Data; ///< None when the download failed.
        int Request = 0;                 ///< What Download gave; it tells apart downloads of one id.
    };

    /// Made on first use, on an object that outlasts scenes.
    static MosselDataDownloader& Instance();

    base::Event<const DownloadedData&> OnDataDownloadCompleted;

    /// The result comes in a later frame.
    int Download(std::string dataId, std::string url);

private:
    base::Routine GetData(std::string dataId, std::string url, int number);

    int requests = 0;
};

} // namespace mossel::Components
