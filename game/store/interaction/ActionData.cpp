/*
 * Binds both records' fields to their key names; CTAMessage's keys start in lower case although
 * its members do not.
 */
#include "game/store/interaction/ActionData.h"

namespace game {

void ActionData::Describe(TypeBuilder<ActionData>& type) {
    type.Field("actionType", &ActionData::actionType).Field("actionName", &ActionData::actionName);
}

void CTAMessage::Describe(TypeBuilder<CTAMessage>& type) {
    type.Field("messageKey", &CTAMessage::MessageKey).Field("icon", &CTAMessage::Icon);
}

} // namespace game
