/*
 * Opens and closes the store's computer, feeds its pages and lights the dots on its tabs. The Init
 * methods fill a page with entries, and the Refresh methods for products, licences and services
 * update the states of entries already there. Show brings the pages up to date before the screen
 * appears and works out the dots after that. ShowOnTab selects a tab, shows the screen if it was
 * hidden and sets a flag that Close uses to choose between hiding this screen alone and returning
 * to the game view.
 */
#include "game/ui/computer/ShopScreen.h"

#include "game/core/catalogue/FurnitureData.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductLicenseData.h"
#include "game/core/catalogue/SectionData.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/GameManager.h"
#include "game/store/sound/SoundEngine.h"
#include "game/ui/computer/BuyableListView.h"
#include "game/ui/computer/LicenceStoreView.h"
#include "game/ui/computer/ProductStoreView.h"
#include "game/ui/computer/StoreItemsView.h"
#include "game/ui/computer/StoreServicesView.h"

namespace game {

void ShopScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(productStoreView, "productsPage");
    Bind(furnitureStoreView, "furniturePage");
    Bind(decorationsStoreView, "decorationsPage");
    Bind(licenseStoreView, "licensesPage");
    Bind(sectionsView, "expansionsPage");
    Bind(storeServicesView, "servicesPage");
    Bind(storeItemsView, "itemsPage");
    Bind(productsNotification, "productsDot");
    Bind(expansionsNotification, "expansionsDot");
    Bind(managementNotification, "managementDot");
    Bind(licensesNotification, "licensesDot");
    Bind(servicesNotification, "servicesDot");
    Bind(togs, "mainTabs");
    Bind(managementToggleGroup, "managementTabs");
    OnClick("close", this, &ShopScreen::Close);
}

void ShopScreen::OnStarted() {
    ScaleDownOnNarrowDisplay(*Named<SceneObject>(Object(), "content"));
}

void ShopScreen::Show() {
    // A plain opening drops the mark of an earlier ShowOnTab, so that closing goes back to the
    // game view.
    hideOnlyMe = false;
    productStoreView->Refresh();
    furnitureStoreView->ResetView();
    decorationsStoreView->ResetView();
    sectionsView->UpdateState();
    BaseUIScreen::Show();
    SoundEngine::Instance()->PlayClip(UIClipType::SHOW_SHOP);
    RefreshNotifications();
}

void ShopScreen::ShowOnTab(int tab) {
    // The tab comes first, or the page that was open last time would count as seen.
    ForceTab(tab);
    // When the computer is already open, only the tab changes and Close keeps the behaviour it
    // had.
    if (!IsVisible()) {
        Show();
        // Has to follow Show, which clears the flag.
        hideOnlyMe = true;
    }
}

void ShopScreen::ShowItems() {
    // The inner page is picked before the tab is shown, for the same reason that ShowOnTab picks
    // the tab first.
    managementToggleGroup->Select(ItemsPage);
    ShowOnTab(ManagementTab);
}

void ShopScreen::Close() {
    // Reading the flag also clears it, so it holds for one closing only.
    if (std::exchange(hideOnlyMe, false))
        Hide();
    else
        GameManager::Instance()->ShowInGame();
    // Requested on both ways of closing, after the screen change has been asked for.
    GameManager::Instance()->ShowInterstitialWithoutChecks();
}

void ShopScreen::RefreshNotifications() {
    const auto level = StoreLevelManager::Instance();
    // Products have news when the newest unlocked licence is not the last one seen: unlocked 4 and
    // seen 3 light the dot, 4 and 4 do not.
    productsNotification->SetActive(level->GetLastSeenLicense() != level->GetLastUnlockedLicense());
    expansionsNotification->SetActive(sectionsView->HasNews());
    licensesNotification->SetActive(licenseStoreView->HasNews());
    servicesNotification->SetActive(storeServicesView->HasNews());
    // This dot stands for the pages inside the management tab, so it is lit if licences or
    // services have news. With news only in services, the services dot and this one light up, and
    // the licences dot stays dark.
    managementNotification->SetActive(licenseStoreView->HasNews() || storeServicesView->HasNews());
}

void ShopScreen::InitStoreProducts(const List<ProductData>& products) {
    // A vector of derived pointers does not convert to a vector of base pointers, so a new one is
    // built from the range. The pointers in it share ownership of the same products.
    productStoreView->PopulateWithProducts({products.begin(), products.end()});
}

void ShopScreen::RefreshStoreProducts(const List<ProductData>& products) {
    productStoreView->RefreshProductStates({products.begin(), products.end()});
}

void ShopScreen::InitFurnitureProducts(const List<FurnitureData>& furniture) {
    furnitureStoreView->PopulateWithProducts({furniture.begin(), furniture.end()});
}

void ShopScreen::RefreshFurnitureProducts(const List<FurnitureData>& furniture) {
    furnitureStoreView->RefreshProductStates({furniture.begin(), furniture.end()});
}

// Decorations have the same data and page type as furniture and differ only in the page they go
// to, so the two lists must not be swapped.
void ShopScreen::InitDecorationsProducts(const List<FurnitureData>& decorations) {
    decorationsStoreView->PopulateWithProducts({decorations.begin(), decorations.end()});
}

void ShopScreen::RefreshDecorationsProducts(const List<FurnitureData>& decorations) {
    decorationsStoreView->RefreshProductStates({decorations.begin(), decorations.end()});
}

void ShopScreen::InitLicenses(const List<ProductLicenseData>& licenses) {
    licenseStoreView->PopulateWithProducts({licenses.begin(), licenses.end()});
}

void ShopScreen::RefreshLicenses(const List<ProductLicenseData>& licenses) {
    licenseStoreView->RefreshProductStates({licenses.begin(), licenses.end()});
}

void ShopScreen::InitSections(const List<SectionData>& sections) {
    // Sections go to a list of buyables and not to a product page, but need the same copying into
    // base pointers.
    sectionsView->Init({sections.begin(), sections.end()});
}

void ShopScreen::InitServices(const List<StoreService>& services) {
    // The page takes this very list type, so it is passed on without conversion.
    storeServicesView->PopulateWithServices(services);
}

void ShopScreen::RefreshServices(const List<StoreService>& services) {
    storeServicesView->RefreshServiceStates(services);
}

void ShopScreen::InitStoreItems(const List<StoreItemData>& items) {
    storeItemsView->PopulateWithItems(items);
}

} // namespace game
