/*
 * Copies the store's price texts to the paid bank entries below it once the manager's start-up has
 * ended, whether that happens before or after this view starts.
 */
#include "game/ui/purchases/IAPsListView.h"

#include "game/ui/purchases/IAPElementGeneral.h"
#include "game/ui/purchases/IAPsManager.h"

namespace game {

void IAPsListView::OnStarted() {
    IAPsManager::Instance()->InitializationCompleted += {this, &IAPsListView::UpdateState};
    if (IAPsManager::Instance()->IsInitialized())
        UpdateState();
}

void IAPsListView::UpdateState() {
    for (const auto& element : Object().GetAllInChildren<IAPElementGeneral>(true)) {
        if (!element->IsVideo())
            element->UpdatePrice(IAPsManager::Instance()->GetProductPriceLabel(element->GetProductId()));
    }
}

} // namespace game
