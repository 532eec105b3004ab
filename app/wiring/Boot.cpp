/*
 * Takes the program from a started engine to a running main scene. Boot registers the types, then
 * reads once the assets that would otherwise wait for the frames, and only then loads the scene.
 * Wire is the registration alone, for a caller that needs the types without the reading or the
 * scene.
 */
#include "app/wiring/Boot.h"

#include "engine/host/Engine.h"
#include "engine/localisation/Localisation.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/storage/RecordDatabase.h"
#include "game/GameTypes.h"
#include "sdk/ads/AdTypes.h"
#include "sdk/core/CoreTypes.h"
#include "sdk/crosspromo/CrossPromoTypes.h"
#include "sdk/facade/FacadeTypes.h"
#include "sdk/purchases/PurchaseTypes.h"
#include "sdk/revenue/RevenueTypes.h"
#include "sdk/services/ServicesTypes.h"
#include "sdk/testergui/TesterGUITypes.h"
#include "standins/StandIns.h"

namespace app {
namespace {

constexpr char StringTable[] = "SupermarketLocalization";

// These are first needed once the frames run, where a broken one could only be logged over a game that hangs.
void ReadLateAssets() {
    using engine::Resources;
    // The answer is dropped: the call is made for what looking into the table sets off.
    engine::Localisation::Has(StringTable, "");
    constexpr char DefaultSave[] = "supermarket_save.json";
    // The database is a temporary that goes away after the import, so this proves that the save
    // can be read and leaves no records behind.
    Resources::Reading(DefaultSave, [&] { engine::RecordDatabase().Import(Resources::LoadBytes(DefaultSave)); });
    // LoadJson gets names without their extension, so "shelf.json" is asked for as "shelf". A name
    // without a dot is passed whole.
    for (const std::string& file : Resources::List("_Prefabs"))
        Resources::LoadJson(file.substr(0, file.rfind('.')));
}

} // namespace

void Wire() {
    engine::TranslateLayoutsFrom(StringTable);
    standins::InstallStandIns();
    Halvern::RegisterCoreTypes();
    Halvern::TesterGUI::RegisterTesterGUITypes();
    Halvern::RegisterServicesTypes();
    Halvern::CrossPromo::RegisterCrossPromoTypes();
    Halvern::Advertisements::RegisterAdTypes();
    Halvern::Advertisements::RegisterCrossPromoProviderTypes();
    Halvern::InAppPurchases::RegisterPurchaseTypes();
    Halvern::BusinessLogic::RegisterRevenueTypes();
    Quenmark::Swiftplay::RegisterFacadeTypes();
    game::RegisterGameTypes();
}

void Boot() {
    Wire();
    ReadLateAssets();
    engine::Scene::Load(MainScene);
    Halvern::AfterFirstSceneLoad();
}

} // namespace app
