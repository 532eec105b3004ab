#include "studio/dialogs/NativeMessages.h"

#include "base/ProcessState.h"
#include "base/text/Numbers.h"
#include "base/types/TypeBuilder.h"
#include "studio/HostObject.h"

namespace NativeMessages {
namespace {

/// No platform has native dialogs yet.
class MessagesPlatformNull : public IMessagesPlatform {
public:
    void ShowDialog(std::string_view, std::string_view, std::string_view, std::string_view) override { Refuse(); }
    void ShowMessage(std::string_view, std::string_view, std::string_view) override { Refuse(); }
    void HideAllPopUps() override { Refuse(); }

private:
    static void Refuse() { base::LogError("Native Messages not supported on this platform!"); }
};

base::ProcessState<MessagesPlatformNull> messagesPlatform;
base::ProcessState<base::Ref<NativeMessagesEvents>> nativeMessagesEvents;
base::ProcessState<base::Event<int>> buttonPressed;

} // namespace

IMessagesPlatform& Messages::Instance() {
    mossel::EnsureHosted(*nativeMessagesEvents, "NativeMessages");
    return *messagesPlatform;
}

void NativeMessagesEvents::Describe(base::TypeBuilder<NativeMessagesEvents>& type) {
    type.Method("OnDialogPopUpCallBack", &NativeMessagesEvents::OnDialogPopUpCallBack);
}

base::Event<int>& NativeMessagesEvents::OnDialogPopUpButtonPressed() {
    return *buttonPressed;
}

void NativeMessagesEvents::OnDialogPopUpCallBack(const std::string& buttonIndex) {
    base::LogInfo("BUTTON PRESSED: " + buttonIndex);
    if (const auto index = base::ParseInt(buttonIndex)) {
        (*buttonPressed)(*index);
        buttonPressed->Clear();
    }
}

} // namespace NativeMessages
