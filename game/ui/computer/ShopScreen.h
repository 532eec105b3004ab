/*
 * Declares the screen that owns the computer's tabs and pages and is the one way in for the lists
 * they show. Callers fill the pages through the Init methods, keep them current through the
 * Refresh methods, and open the screen either plainly or on a chosen tab. The choice of opening is
 * remembered until closing.
 */
#pragma once

#include "engine/ui/ToggleGroup.h"
#include "game/ui/hub/BaseUIScreen.h"

namespace game {

class BuyableListView;
class FurnitureData;
class LicenceStoreView;
class ProductData;
class ProductLicenseData;
class ProductStoreView;
class SectionData;
struct StoreItemData;
class StoreItemsView;
class StoreService;
class StoreServicesView;

/// The store's computer: catalogue, cart, management and bank.
class ShopScreen : public BaseUIScreen {
public:
    // The element types may stay incomplete here, because the lists are only passed by reference
    // in this header.
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    void Show() override;
    /// These open the computer over whatever is there; closing it then leaves that as it was.
    void ShowProducts() { ShowOnTab(ProductsTab); }
    void ShowBank() { ShowOnTab(BankTab); }
    void ShowItems();
    // Selects the tab without opening the screen; the toggle group has to be bound by OnCreated
    // first.
    void ForceTab(int index) { togs->Select(index); }
    void Close();
    // Recomputes the dots from the current levels and pages; call it again when either has
    // changed.
    void RefreshNotifications();

    void InitStoreProducts(const List<ProductData>& products);
    void RefreshStoreProducts(const List<ProductData>& products);
    void InitFurnitureProducts(const List<FurnitureData>& furniture);
    void RefreshFurnitureProducts(const List<FurnitureData>& furniture);
    void InitDecorationsProducts(const List<FurnitureData>& decorations);
    void RefreshDecorationsProducts(const List<FurnitureData>& decorations);
    void InitLicenses(const List<ProductLicenseData>& licenses);
    void RefreshLicenses(const List<ProductLicenseData>& licenses);
    void InitSections(const List<SectionData>& sections);
    void InitServices(const List<StoreService>& services);
    void RefreshServices(const List<StoreService>& services);
    void InitStoreItems(const List<StoreItemData>& items);

    void OnCreated() override;
    void OnStarted() override;

    Ref<ProductStoreView> productStoreView;

private:
    // Positions within the main tab group, which must match the order of its toggles.
    static constexpr int ProductsTab = 0;
    static constexpr int ManagementTab = 1;
    static constexpr int BankTab = 4;
    // A position within the management group, not the main one: items are the fourth page there.
    static constexpr int ItemsPage = 3;

    void ShowOnTab(int tab);

    // Both are of the product page type, so furniture and decorations are populated and refreshed
    // like products.
    Ref<ProductStoreView> furnitureStoreView, decorationsStoreView;
    Ref<LicenceStoreView> licenseStoreView;
    Ref<BuyableListView> sectionsView;
    Ref<StoreServicesView> storeServicesView;
    Ref<StoreItemsView> storeItemsView;
    Ref<SceneObject> productsNotification, expansionsNotification, managementNotification, licensesNotification,
        servicesNotification;
    Ref<engine::ToggleGroup> togs, managementToggleGroup;
    // Set while the computer lies over another screen, so that closing hides it alone. Show and
    // Close both reset it.
    bool hideOnlyMe = false;
};

} // namespace game
