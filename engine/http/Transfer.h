#pragma once

#include "engine/http/Http.h"

namespace engine {

/// Performs one request and blocks until it has ended.
HttpResponse Transfer(const HttpRequest& request, const std::optional<LocalNetwork::Server>& server,
                      const base::CancellationToken& token);

} // namespace engine
