#pragma once

#include "engine/scene/Component.h"

namespace NativeMessages {

/// The operating system's own pop-ups.
class IMessagesPlatform {
public:
    virtual ~IMessagesPlatform() = default;
    virtual void ShowDialog(std::string_view title, std::string_view message, std::string_view yes,
                            std::string_view no) = 0;
    virtual void ShowMessage(std::string_view title, std::string_view message, std::string_view ok) = 0;
    virtual void HideAllPopUps() = 0;
};

struct Messages {
    /// Also makes sure that the object "NativeMessages" is there to hear of a press.
    static IMessagesPlatform& Instance();
};

/// Where a native dialog reports the button that was pressed, by a message to its object.
class NativeMessagesEvents : public engine::Component {
public:
    static void Describe(base::TypeBuilder<NativeMessagesEvents>& type);

    /// Each subscription serves one press.
    static base::Event<int>& OnDialogPopUpButtonPressed();
    void OnDialogPopUpCallBack(const std::string& buttonIndex);
};

} // namespace NativeMessages
