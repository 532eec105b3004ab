#pragma once

#include <string>

// For naming and comparing content, not for secrets. Results are lower-case hexadecimal.
namespace base {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);

} // namespace base
