/*
 * Registers the types behind the shop computer, from product, licence and section lists to the
 * cart, prices, warehouse, music and shop styling, each under a string equal to its class name.
 * The one function holds nothing but these calls and keeps no state of its own.
 */
#include "game/ui/ComputerTypes.h"

#include "base/types/TypeBuilder.h"
#include "game/ui/computer/BaseProductEntry.h"
#include "game/ui/computer/BuyableListView.h"
#include "game/ui/computer/CartControl.h"
#include "game/ui/computer/FilteredProductStoreView.h"
#include "game/ui/computer/LicenceStoreView.h"
#include "game/ui/computer/LicenseStoreEntry.h"
#include "game/ui/computer/NextDeliveryScreen.h"
#include "game/ui/computer/ProductEntry.h"
#include "game/ui/computer/ProductStoreView.h"
#include "game/ui/computer/SectionBuyEntry.h"
#include "game/ui/computer/ShopScreen.h"
#include "game/ui/computer/StoreItemEntryView.h"
#include "game/ui/computer/StoreItemsView.h"
#include "game/ui/computer/StoreServiceView.h"
#include "game/ui/computer/StoreServicesView.h"
#include "game/ui/computer/TabPages.h"
#include "game/ui/customisation/SelectMusicScreen.h"
#include "game/ui/customisation/ShopCustomizationScreen.h"
#include "game/ui/customisation/StoreCustomizationView.h"
#include "game/ui/price/EditPriceScreen.h"
#include "game/ui/warehouse/WarehouseElements.h"
#include "game/ui/warehouse/WarehouseScreen.h"

namespace game {

// A new component for these screens needs its include above and a line here. The string is a
// separate literal, so a renamed class does not carry it along.
void RegisterComputerTypes() {
    // BaseUIScreen is given as a second type here and for several screens below; its own entry is
    // in RegisterHudTypes.
    base::RegisterType<ShopScreen, BaseUIScreen>("ShopScreen");
    base::RegisterType<TabPages>("TabPages");
    base::RegisterType<ProductStoreView>("ProductStoreView");
    base::RegisterType<FilteredProductStoreView>("FilteredProductStoreView");
    // Spelled with a c, while LicenseStoreEntry and LicenseProductIcon have an s. The strings
    // follow the classes letter for letter, so a lookup by name has to use the same spelling.
    base::RegisterType<LicenceStoreView, StoreView>("LicenceStoreView");
    base::RegisterType<BuyableListView>("BuyableListView");
    base::RegisterType<StoreItemsView>("StoreItemsView");
    base::RegisterType<StoreServicesView>("StoreServicesView");
    base::RegisterType<BaseProductEntry>("BaseProductEntry");
    base::RegisterType<ProductEntry>("ProductEntry");
    base::RegisterType<LicenseStoreEntry>("LicenseStoreEntry");
    // Declared by one of the headers above without an include of its own name, so an include that
    // seems to serve a single type may serve two.
    base::RegisterType<LicenseProductIcon>("LicenseProductIcon");
    base::RegisterType<SectionBuyEntry>("SectionBuyEntry");
    base::RegisterType<StoreItemEntryView>("StoreItemEntryView");
    base::RegisterType<StoreServiceView>("StoreServiceView");
    base::RegisterType<CartControl>("CartControl");
    base::RegisterType<ShopCartProductEntry>("ShopCartProductEntry");
    base::RegisterType<NextDeliveryScreen, BaseUIScreen>("NextDeliveryScreen");
    base::RegisterType<EditPriceScreen>("EditPriceScreen");
    base::RegisterType<WarehouseScreen, BaseUIScreen>("WarehouseScreen");
    // Both warehouse element types have entries of their own, apart from the screen.
    base::RegisterType<WarehouseProductElementUI>("WarehouseProductElementUI");
    base::RegisterType<WarehouseFurnitureElementUI>("WarehouseFurnitureElementUI");
    base::RegisterType<SelectMusicScreen, BaseUIScreen>("SelectMusicScreen");
    base::RegisterType<SelectMusicSongEntry>("SelectMusicSongEntry");
    base::RegisterType<StoreCustomizationView>("StoreCustomizationView");
    // The entry view is registered separately from the StoreCustomizationView above, just as
    // SelectMusicSongEntry is from its screen.
    base::RegisterType<StoreSkinEntryView>("StoreSkinEntryView");
    base::RegisterType<ShopCustomizationScreen, BaseUIScreen>("ShopCustomizationScreen");
    base::RegisterType<ColorSelectionView>("ColorSelectionView");
}

} // namespace game
