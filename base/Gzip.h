#pragma once

#include <string>

namespace base {

std::string Gzip(std::string_view bytes);
/// Throws FormatError for a stream that is broken, cut short or unpacks to more than 256 MB.
std::string Gunzip(std::string_view bytes);

} // namespace base
