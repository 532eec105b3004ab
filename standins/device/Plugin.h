#pragma once

#include "platform/bridge/Bridge.h"
#include "standins/device/DeviceRecord.h"

// What the stand-ins for plug-ins have in common.
namespace standins {

using platform::Bridge, platform::JavaArguments, platform::JavaObject, platform::JavaObjectPtr, platform::JavaValue;

/// Calls a listener as a plug-in does: in a later frame, and on another thread.
void AnswerLater(JavaObjectPtr listener, std::string method, JavaArguments arguments = {});

/// Defines a class whose static getInstance gives the object that is returned.
JavaObject& DefineSingleton(const std::string& className);
/// Defines methods that only write their call to the record.
void DefineRecorded(JavaObject& object, const DeviceRecord& record, std::initializer_list<const char*> methods);

/// Defines android.os.Bundle and java.util.HashMap, which a record shows as "{key=value ...}".
void DefineBundle();

/// The app's activity, which the player class names. Each stand-in defines on it what it answers for.
JavaObject& Activity();

/// 32 hexadecimal digits that are made once for each purpose and kept with the device.
std::string InstallId(const std::string& purpose);

} // namespace standins
