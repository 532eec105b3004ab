#pragma once

#include "game/core/Enums.h"
#include "game/ui/tutorial/PlayerObjective.h"

// Steps that wait for the store to gain something.
namespace game {

class CardboxGeneral;
class Furniture;
class ProductLicenseData;

/// Waits for the sale that brings the total to a number, and shows the count meanwhile.
class CheckoutObjective : public PlayerObjective {
public:
    static void Describe(TypeBuilder<CheckoutObjective>& type);

    void SetActive() override;
    void HandleDone() override;
    std::string GetDesctiption() const override;

private:
    void OnCheckoutDone();

    int checkoutsNumber = 20;
};

/// Waits until there is a component of some type below an object.
class HasObjectsOfType : public PlayerObjective {
public:
    static void Describe(TypeBuilder<HasObjectsOfType>& type);

    void SetActive() override { Watch(); }
    void HandleDone() override { StopRoutines(); }

private:
    Routine Watch();

    Ref<SceneObject> parent;
    std::string typeName = "Cardbox";
    float timeoutCheck = 0.3f; ///< Seconds between looks.
};

/// Waits for a delivery.
class NewCardboxSpawned : public PlayerObjective {
public:
    void SetActive() override;
    void HandleDone() override;

private:
    void OnCardboxSpawned(Ref<CardboxGeneral>) { CompleteAndNotify(); }
};

/// Waits for a new piece of one of some kinds to be put in its place.
class NewFurnitureObjective : public PlayerObjective {
public:
    static void Describe(TypeBuilder<NewFurnitureObjective>& type);

    void SetActive() override;
    void HandleDone() override;

private:
    void OnFurniturePlaced(Ref<Furniture> piece, bool isNew);

    std::vector<StorageType> alloweFurnitures;
};

/// Waits for a licence beyond the one that a store starts with.
class NewLicenseObjective : public PlayerObjective {
public:
    void SetActive() override;
    void HandleDone() override;

private:
    void OnLicenseBought(std::shared_ptr<ProductLicenseData>) { CompleteAndNotify(); }
};

/// Waits for the store's first enlargement.
class NewSectionObjective : public PlayerObjective {
public:
    void SetActive() override;
    void HandleDone() override;

private:
    void OnSectionBought() { CompleteAndNotify(); }
};

} // namespace game
