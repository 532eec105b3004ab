/*
 * Registers by name the fields that catalogue entries share.
 */
#include "game/core/catalogue/GeneralProduct.h"

#include "base/types/TypeBuilder.h"

namespace game {

void GeneralProduct::Describe(TypeBuilder<GeneralProduct>& type) {
    // The names are strings apart from the members, so renaming a member does not change them.
    type.Field("productId", &GeneralProduct::productId).Field("cardboxTemplate", &GeneralProduct::cardboxTemplate);
    type.Field("productTemplateName", &GeneralProduct::productTemplateName);
    type.Field("spritePathName", &GeneralProduct::spritePathName);
    type.Field("unitPrice", &GeneralProduct::unitPrice).Field("boxNumber", &GeneralProduct::boxNumber);
}

} // namespace game
