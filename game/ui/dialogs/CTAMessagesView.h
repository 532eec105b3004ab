#pragma once

#include "engine/scene/Template.h"
#include "game/ui/Widgets.h"
#include <map>

namespace game {

struct CTAMessage;

class CTAMessageEntryView : public Presenter {
public:
    void Setup(const CTAMessage& message);
};

/// The calls to action that stay up while a fire or a mess lasts.
class CTAMessagesView : public Presenter {
public:
    void Show(const std::shared_ptr<CTAMessage>& message);
    void Hide(const std::shared_ptr<CTAMessage>& message);

    void OnCreated() override;

private:
    Ref<SceneObject> messagesParent;
    Template messageTemplate{"templates/ui/CTAMessage"};
    std::map<std::shared_ptr<CTAMessage>, Ref<CTAMessageEntryView>> visibleMessages;
};

} // namespace game
