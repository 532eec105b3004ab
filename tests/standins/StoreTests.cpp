/*
 * Calls the store's Java class and the Android package manager through the bridge and checks what
 * a player would see and what gets recorded. Each store call leaves a notice on screen, read one
 * frame later, and a line in the device record. Other behaviour is chosen by writing settings.json
 * in the device folder, which replaces the earlier settings as a whole. IsInstalled asks the
 * question as a game would, through the current activity.
 */
#include "base/Files.h"
#include "engine/storage/Folders.h"
#include "platform/CrossPromotionPlugin.h"
#include "platform/Device.h"
#include "platform/bridge/Bridge.h"
#include "standins/device/DeviceRecord.h"
#include "standins/device/DeviceStandIn.h"
#include "standins/store/StoreStandIn.h"
#include "tests/support/Program.h"

#include <gmock/gmock.h>

namespace standins {
namespace {

using platform::Bridge, platform::JavaError;
using testing::ElementsAre;

// A package counts as installed when a launch intent exists for it. A failing query is not turned
// into false: the JavaError passes through to the caller.
bool IsInstalled(const std::string& package) {
    return !Bridge::Class(Bridge::PlayerClass)
                ->Get("currentActivity")
                .AsObject()
                ->Call("getPackageManager")
                .AsObject()
                ->Call("getLaunchIntentForPackage", package)
                .IsNull();
}

struct StoreTest : testing::Test {
    test::Program program{[] {
        InstallDevice();
        InstallStore();
    }};
};

TEST_F(StoreTest, OpeningTheStoreIsOnlyRecordedAndShown) {
    const platform::JavaObjectPtr store = Bridge::Class(platform::crosspromotion::Store);
    store->Call("Open", "com.android.vending",
                "https://play.google.com/store/apps/details?id=com.halvernplay.tidepool&utm_source=x");
    program.Step();
    EXPECT_EQ(program.TextOf("StoreNotice/message"),
              "Test store: https://play.google.com/store/apps/details?id=com.halvernplay.tidepool&utm_source=x");
    // No frame is stepped between these two calls, so the notice is read only after the second and
    // shows the launch. The record below still holds both.
    store->Call("OpenDeeplinkWithIntent", "com.android.vending", "https://play.google.com/store/x", false,
                "com.pvl.supermarket");
    store->Call("OpenAppDirectly", "com.halvernplay.gearworks");
    program.Step();
    EXPECT_EQ(program.TextOf("StoreNotice/message"), "Test launch of com.halvernplay.gearworks");
    // Opening an address through the device shows a notice too, but adds no line to the store's
    // record, which ends with three lines.
    platform::Device::Current().OpenUrl("https://promo.test/apps/pinecart");
    program.Step();
    EXPECT_EQ(program.TextOf("StoreNotice/message"), "Test browser: https://promo.test/apps/pinecart");
    program.StepSeconds(3.5);
    EXPECT_FALSE(program.Sees("StoreNotice"));
    // A recorded line is the method's name and its arguments joined by spaces, with a boolean
    // written as false.
    EXPECT_THAT(DeviceRecord("store").Lines(),
                ElementsAre("Open com.android.vending https://play.google.com/store/apps/details?id=com.halvernplay."
                            "tidepool&utm_source=x",
                            "OpenDeeplinkWithIntent com.android.vending https://play.google.com/store/x false "
                            "com.pvl.supermarket",
                            "OpenAppDirectly com.halvernplay.gearworks"));
}

TEST_F(StoreTest, ThePackageManagerKnowsTheDevicesInstalledApps) {
    EXPECT_TRUE(IsInstalled("com.halvernplay.gearworks"));
    EXPECT_TRUE(IsInstalled("com.pvl.supermarket"));
    EXPECT_TRUE(IsInstalled("com.halvernplay.lanternkeep"));
    EXPECT_FALSE(IsInstalled("com.halvernplay.tidepool"));

    // The package list given here replaces the built-in one instead of adding to it, so gearworks,
    // installed a moment ago, is gone after the restart.
    base::ReplaceFile(engine::Folders::Device() + "/settings.json",
                      R"({"device": {"installedPackages": ["com.halvernplay.tidepool"], "reachable": false,
                                     "installer": "com.amazon.venezia"}, "store": {"failing": true}})");
    program.Restart();
    EXPECT_FALSE(platform::Device::Current().isReachable);
    EXPECT_TRUE(platform::Device::Current().isOnline) << "the phone may say it has no connection and yet have one";
    EXPECT_EQ(platform::Device::Current().installerId, "com.amazon.venezia");
    EXPECT_TRUE(IsInstalled("com.halvernplay.tidepool"));
    EXPECT_FALSE(IsInstalled("com.halvernplay.gearworks"));
    EXPECT_THROW(Bridge::Class(platform::crosspromotion::Store)->Call("OpenAppDirectly", "com.x"), JavaError);

    // This file no longer names any packages or a failing store. The query is made without a
    // restart, so the new setting has to reach the running program.
    base::ReplaceFile(engine::Folders::Device() + "/settings.json", R"({"store": {"failingPackageQuery": true}})");
    EXPECT_THROW(IsInstalled("com.halvernplay.tidepool"), JavaError);
}

} // namespace
} // namespace standins
