#include "sdk/purchases/LogOrigin.h"

#include "base/text/Text.h"
#include "sdk/core/types/ReflectionUtility.h"
#include "sdk/purchases/Defines.h"

namespace Halvern::InAppPurchases {

std::string FullName(const std::type_info& type) {
    return base::ReplaceAll(ReflectionUtility::NameOf(type), "::", ".");
}

std::string LogOrigin(const std::type_info& type) {
    const std::string name = FullName(type);
    return fmt::format("{} {}", Defines::Tag, name.substr(name.rfind('.') + 1));
}

} // namespace Halvern::InAppPurchases
