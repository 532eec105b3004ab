#include "sdk/purchases/PurchaseTypes.h"

#include "sdk/core/frame/IFrameHostService.h"
#include "sdk/core/services/ServiceAttributes.h"
#include "sdk/purchases/InAppPurchasesService.h"
#include "sdk/purchases/config/GooglePlayStoreConfigNode.h"
#include "sdk/purchases/google/GoogleInAppPurchasesProvider.h"

#include <fmt/format.h>

namespace Halvern::InAppPurchases {
namespace {

using namespace Android::GooglePlayStore;

std::string Named(std::string_view name) {
    return fmt::format("Halvern.InAppPurchases.{}", name);
}

void RegisterConfiguration(const ModuleTypes& types) {
    using enum ProductType;
    types.Enum<ProductType>(
        Named("ProductType"),
        {{"None", None}, {"Consumable", Consumable}, {"NonConsumable", NonConsumable}, {"Subscription", Subscription}});
    types.Class<InAppPurchasesServiceConfigNode>(Named("Configuration.InAppPurchasesServiceConfigNode"));
    types.Class<InAppPurchasesProviderConfigNode>(Named("Configuration.InAppPurchasesProviderConfigNode"));
    types.Class<GooglePlayStoreConfigNode>(Named("Android.GooglePlayStore.Configuration.GooglePlayStoreConfigNode"));
}

void RegisterStores(const ModuleTypes& types) {
    using Store = IInAppPurchasesProvider;
    types.Interface<Store>(Named("IInAppPurchasesProvider"));
    types.Interface<Apple::AppStore::IAppleInAppPurchasesProvider, Store>(
        Named("Apple.AppStore.IAppleInAppPurchasesProvider"));
    types.Interface<IGoogleInAppPurchasesProvider, Store>(
        Named("Android.GooglePlayStore.IGoogleInAppPurchasesProvider"));
    types.Interface<Android::SamsungGalaxyStore::ISamsungInAppPurchasesProvider, Store>(
        Named("Android.SamsungGalaxyStore.ISamsungInAppPurchasesProvider"));
    types.Interface<Android::Xiaomi::IXiaomiInAppPurchasesProvider, Store>(
        Named("Android.Xiaomi.IXiaomiInAppPurchasesProvider"));
    types.Interface<Android::AmazonAppstore::IAmazonInAppPurchasesProvider, Store>(
        Named("Android.AmazonAppstore.IAmazonInAppPurchasesProvider"));
    types.Class<InAppPurchasesProvider, Store>(Named("InAppPurchasesProvider"));
}

} // namespace

void RegisterPurchaseTypes() {
    const ModuleTypes types("InAppPurchases");
    const auto needsFrameHost = RequiredServicesAttribute::Of<Engine::IFrameHostService>();
    RegisterConfiguration(types);
    RegisterStores(types);
    types.Class<GoogleInAppPurchasesProvider, InAppPurchasesProvider, IGoogleInAppPurchasesProvider>(
        Named("Android.GooglePlayStore.GoogleInAppPurchasesProvider"), needsFrameHost);
    types.Interface<IInAppPurchasesService, IAsyncCoreService>(Named("IInAppPurchasesService"),
                                                               ServiceIdentifyingTypeAttribute{});
    types.Class<InAppPurchasesService, IInAppPurchasesService>(Named("InAppPurchasesService"), needsFrameHost);
}

} // namespace Halvern::InAppPurchases
