#include "sdk/services/firebase/FirebaseService.h"

#include "sdk/core/utility/TextUtility.h"
#include "sdk/services/firebase/FirebaseWrapper.h"

namespace Halvern::Firebase {

IFirebase& IFirebase::Shared() {
    return FirebaseWrapper<IFirebase>::Get("No Firebase implementation found.");
}

void FirebaseService::SetUserPropertyString(const std::string& name, const NullableText& value) {
    if (!value) {
        Log::WarningFormat("User-property '{0}' received a null value – passing null (clears property).", name);
        return firebase.SetUserPropertyString(name, value);
    }
    const std::string truncated = TextUtility::Truncate(*value, UserPropertyValueMaxLength);
    if (truncated != value) {
        Log::InfoFormat("Length of the value for '{0}' User Property exceeded {1} characters and will be truncated "
                        "before sending to Firebase. Original value: '{2}', Truncated value: '{3}'.",
                        name, UserPropertyValueMaxLength, value, truncated);
    }
    firebase.SetUserPropertyString(name, truncated);
}

} // namespace Halvern::Firebase
