/*
 * Snapshots the game's files while an action runs and starts the game on each snapshot to see what
 * it finds there. Each entry of the table at the end names two steps of the fixture, one that
 * leads up to the action and one that does it. Run plays them and collects the files as Disk maps;
 * StartOn writes such a map back, starts the game and has Holdings put the loaded save into words.
 * From then on only these texts are compared, so anything that Holdings leaves out goes unchecked.
 */
#include "base/Files.h"
#include "base/text/Text.h"
#include "engine/storage/Folders.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/quests/QuestsManager.h"
#include "game/core/save/GiftBoxRecord.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/upkeep/BlotsSpawner.h"
#include "game/store/upkeep/TrashSpawner.h"
#include "game/store/workers/WorkerManager.h"
#include "game/store/workers/WorkerNPC.h"
#include "game/ui/customisation/SelectMusicScreen.h"
#include "game/ui/giftbox/GiftBoxManager.h"
#include "game/ui/hub/MainUIManager.h"
#include "game/ui/offers/IncomeBonusScreen.h"
#include "game/ui/purchases/IAPsManager.h"
#include "tests/game/people/PeopleTest.h"

#include <filesystem>
#include <set>

namespace game {
namespace {

namespace fs = std::filesystem;

/// The files that decide what a start finds: the saves, the preferences and the device's own stores (the purchases,
/// the cloud copy), by their path in the data folder. The device's logs and the assets are left out.
using Disk = std::map<std::string, std::string>;

// A folder that does not exist counts as empty. Files ending in .part are skipped as well as logs,
// so they neither make two snapshots differ nor get written back.
Disk ReadDisk(const std::string& folder) {
    Disk disk;
    for (const char* part : {"files", "device"}) {
        if (!fs::exists(folder + "/" + part))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder + "/" + part)) {
            if (entry.is_regular_file() && entry.path().extension() != ".log" && entry.path().extension() != ".part")
                disk[fs::relative(entry.path(), folder)] = base::ReadFile(entry.path());
        }
    }
    // Read on its own, because it lies beside the two folders and not in them.
    if (const std::string preferences = folder + "/preferences.json"; base::FileExists(preferences))
        disk["preferences.json"] = base::ReadFile(preferences);
    return disk;
}

// Clears the known files before writing the snapshot. Otherwise a file made after the snapshot
// would outlive it: with A in the snapshot and A and B on the disk, B has to go, or the start
// would find a mixture that no kill could leave.
void WriteDisk(const std::string& folder, const Disk& disk) {
    for (const auto& [name, bytes] : ReadDisk(folder))
        fs::remove(folder + "/" + name);
    for (const auto& [name, bytes] : disk) {
        // The snapshot may hold files in folders that are not there now.
        base::CreateFolder(fs::path(folder + "/" + name).parent_path());
        base::ReplaceFile(folder + "/" + name, bytes);
    }
}

/// The lines of the first that the second lacks.
std::string Lacking(const std::string& first, const std::string& second) {
    // Only words the report of a failure; whether a kill passes is decided on the whole texts. It
    // asks if a line occurs at all, so one that is there twice on one side and once on the other
    // is not listed.
    const std::vector<std::string> theirs = base::Split(second, '\n');
    std::string lacking;
    for (const std::string& line : base::Split(first, '\n')) {
        if (std::ranges::count(theirs, line) == 0)
            lacking += "  " + line + "\n";
    }
    return lacking;
}

template <class Range, class Format>
void AddSorted(std::vector<std::string>& lines, const Range& items, Format format) {
    // Sorts the new lines by themselves and then appends them, which leaves those already there in
    // their order. Sorting is needed because the same things may be saved in another order after a
    // restart, and that must not count as a difference.
    std::vector<std::string> formatted;
    for (const auto& item : items)
        formatted.push_back(format(*item));
    std::ranges::sort(formatted);
    lines.insert(lines.end(), formatted.begin(), formatted.end());
}

/// What the player owns as the save holds it: money, stock, orders, and all else that an action pays for or earns.
/// Places, the clock and the counts of starts are left out, which move on their own.
std::string Holdings() {
    DataSaver& save = *DataSaver::Instance();
    const auto bills = save.LoadBillsData();
    const auto level = save.LoadStoreLevelData();
    const auto dirt = save.LoadStoreDirtState();
    // Money is written with two decimals, so that a tiny rounding difference between two starts
    // does not look like a gain or a loss.
    std::vector<std::string> lines{
        fmt::format("dollars {:.2f}, premium {}, checkouts {}, hires {}, sections {}, orders placed {}",
                    save.GetDollars(), save.GetPremium(), save.GetCheckouts(), save.GetHireCount(),
                    save.GetStoreEnlargements(), save.GetOrdersDone()),
        fmt::format("day {}, open {}, ads {}, bills {}, level {} exp {}, income bonus {}", save.GetDayNumber(),
                    save.GetShopOpen(), save.HasAds(), save.HasBills(), level->Level, level->Exp,
                    save.GetIncomeBonusData().BonusPercentage),
        fmt::format("today: income {:.2f}, expenses {:.2f}, customers {}, units {}, bonus {}", bills->Income,
                    bills->Expenses, bills->Checkouts, bills->ItemsSold, bills->Bonus),
        fmt::format("licences {}, gifts {}", fmt::join(save.GetUnlockedLicenses(), " "),
                    save.LoadGiftBoxData()->TotalGiftBoxesSpawned),
        fmt::format("blots {}, trash {}, dirt {}, full {}, cleaned {}", save.LoadBlots().size(),
                    save.LoadTrash().size(), dirt->FloorDirtCounter, dirt->ReachedFullDirtyFloor,
                    dirt->FloorFullyCleanedCounter)};
    // Adds its line only when there is a shift, so that hiring shows up as one line more.
    if (const auto shift = save.FindWorkerShift())
        lines.push_back(fmt::format("a cashier's shift of day {}", shift->HiredOnDay));
    // An order that is due is as good as its boxes: the first second of a start delivers it.
    Records<CardboxRecord> boxes = save.LoadCardboxes();
    // The list is moved out and left empty, and the loop refills it with the orders still under
    // way. Those that are due go to the boxes instead.
    Records<CartEntry> orders = save.LoadOrders();
    for (const auto& line : std::exchange(orders, {})) {
        if (line->RemainingOrderTime() > 0) {
            orders.push_back(line);
            continue;
        }
        // A due order of 3 turns into 3 boxes, each with the full number of units. It then reads
        // the same as boxes already delivered, whichever side of the delivery the kill fell on.
        for (int box = 0; box < line->Amount(); ++box)
            boxes.push_back(
                std::make_shared<CardboxRecord>(CardboxRecord{.ProductType = line->GetProductType(),
                                                              .ProductTypeId = line->ProductId(),
                                                              .ProductsNumber = line->Product()->AmountInBox()}));
    }
    AddSorted(lines, orders, [](const CartEntry& line) {
        return fmt::format("order {} {} x{}", base::NameOf(line.GetProductType()), line.ProductId(), line.Amount());
    });
    // Sorted only after the boxes of due orders were added, so that these mix with the saved ones
    // and cannot be told apart by their place.
    AddSorted(lines, boxes, [](const CardboxRecord& box) {
        return fmt::format("box {} {} of {}{}", base::NameOf(box.ProductType), box.ProductTypeId, box.ProductsNumber,
                           box.IsGiftBox ? ", a gift" : "");
    });
    // One line for each cupboard with all its rows, so that goods which moved from one cupboard to
    // another change two lines.
    AddSorted(lines, save.LoadShelves(), [](const ShelfRecord& shelf) {
        std::string line = fmt::format("cupboard {}", shelf.FurnitureTypeId);
        for (const auto& row : shelf.Products)
            line += fmt::format(", shelf {}: {} of {}", row.shelfIndex, row.productCount, row.productDataId);
        return line;
    });
    AddSorted(lines, save.GetDecorationsDatas(),
              [](const DecorationFurnitureRecord& piece) { return fmt::format("decoration {}", piece.DecorationId); });
    AddSorted(lines, save.GetWarehouseProducts(), [](const WarehouseProductRecord& stock) {
        return fmt::format("stored {} of {}", stock.ProductCount, stock.ProductId);
    });
    AddSorted(lines, save.GetWarehouseFurniture(), [](const WarehouseProductRecord& stock) {
        return fmt::format("stored {} of furniture {}", stock.ProductCount, stock.ProductId);
    });
    // Goes by the categories that are active now, as quests are loaded one category at a time.
    for (const int category : QuestsManager::Instance()->QuestsData().GetActiveQuestsCategoriesIds()) {
        AddSorted(lines, save.LoadQuests(category), [](const QuestRecord& quest) {
            return fmt::format("quest {}: {:.2f}{}", quest.id, quest.completedTargetsAmount,
                               quest.isRewardObtained ? ", paid" : "");
        });
    }
    AddSorted(lines, save.LoadActiveStoreServices(),
              [](const ActiveStoreServiceRecord& service) { return "service " + service.ServiceID; });
    AddSorted(lines, save.LoadStoreItems(), [](const StoreItemRecord& item) {
        return fmt::format("{} uses of {}", item.Usages, base::NameOf(item.StoreItemType));
    });
    AddSorted(lines, save.LoadUnlockedSongs(), [](const UnlockedSongRecord& song) { return "song " + song.SongID; });
    for (const StoreSkinType type :
         {StoreSkinType::Wall, StoreSkinType::Floor, StoreSkinType::Celling, StoreSkinType::Exterior})
        lines.push_back(fmt::format("{} {}", base::NameOf(type), save.GetStoreSkinIdByType(type)));
    for (const auto& product : ProductManager::Instance()->GetAllProducts()) {
        // A price of 0 is left out, so a product gets a line only once a price is saved for it.
        if (const float price = save.GetProductPrice(product->ProductId()); price != 0)
            lines.push_back(fmt::format("price of {}: {:.2f}", product->ProductId(), price));
    }
    // The store's side of the purchases: every one that it charged for, and those not yet consumed.
    if (const std::string ledger = engine::Folders::Device() + "/purchases.json"; base::FileExists(ledger))
        lines.push_back(base::ReadFile(ledger));
    // A single text makes the comparison simple: two starts hold the same if and only if the texts
    // are equal.
    return fmt::format("{}", fmt::join(lines, "\n"));
}

// Declared ahead because a row holds pointers to its members, while the class itself needs the
// finished row as its test parameter.
class CrashMatrix;

/// One action that pays, earns or moves stock: how the player gets to it, what does it, how long it takes, and how
/// long a start needs before it shows its outcome (a purchase is finished by the store's report at the next start).
struct Row {
    // Also becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    void (CrashMatrix::*prepare)();
    void (CrashMatrix::*act)();
    double window = 2; ///< Seconds after the action, in which every frame and every file written is a kill.
    double settle = 0; ///< Seconds after a start before the holdings count; at 0 they are taken as the save loads.
};

// GoogleTest finds this by its name and signature, and then prints a row by its name instead of as
// raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

/// Kills the game at every frame of an action and after every file that it writes, starts it again on what the kill
/// left, and requires that the player holds either all of the action or none of it. "Before" and "after" are what a
/// start finds after the player left the game, which writes everything, just before the action and at the end of its
/// window; at that end nothing of the action may be only in memory any more.
class CrashMatrix : public PeopleTest, public testing::WithParamInterface<Row> {
public:
    // Level and money go into the save first and the game restarts on it, so that each action
    // begins in a game that was loaded, as the starts after the kills are.
    CrashMatrix() {
        // High enough for every licence, section and service, and for the quests to run.
        ReachLevel(10);
        Save().IncreaseDollars(5000);
        Save().IncreasePremium(500);
        LeaveAndReturn();
        Restart();
        // Done after the restart, as in AdQuest, because pausing the game before would not carry
        // over into the new one.
        GameTimeManager::Instance()->Pause();
    }

    void Cart() {
        GameManager::Instance()->OpenComputer();
        program.Tap("productsPage/AddToCartButton");
        program.Tap("CartRow/plus");
    }
    void FurnitureCart() {
        GameManager::Instance()->OpenComputer();
        program.Tap("furnitureTab");
        program.Tap("furniturePage/AddToCartButton");
    }
    void BuyCart() { program.Tap("buyCart"); }
    // Ends with the fridge unpacked but not yet set down, so that pressing PLACE is the whole of
    // the action.
    void Unpacked() {
        Stand({0, 0, 2.5f}, {0.5f, 0, 1});
        Unpack(Fridge);
    }
    void Place() { Press(ActionType::PLACE); }
    void OfferBoxForSale() {
        HoldBox(Piece(NarrowShelf));
        Press(ActionType::SELL);
    }
    void Sell() { program.Tap("AcceptOrRejectGenericDialog/accept"); }
    void Licences() { Management("licensesTab"); }
    void BuyLicence() { program.Tap("licensesPage/buy"); }
    void Sections() { Management("expansionsTab"); }
    void BuySection() { program.Tap("expansionsPage/buy"); }
    void Services() { Management("servicesTab"); }
    void BuyService() { program.Tap("StoreServiceEntry#2/buy"); }
    void Ordered() {
        Cart();
        BuyCart();
        program.StepSeconds(0.5);
        // The shop may or may not have closed itself after the order. It has to be out of the way,
        // as SpeedUp taps a button of the view behind it.
        if (program.Sees("ShopScreen"))
            program.Tap("ShopScreen/close");
        program.StepSeconds(1);
    }
    void SpeedUp() { program.Tap("NextDeliveryScreen/speedUpPremium"); }
    // Waits until the first order has at most a second to go. The delivery then falls within the
    // window of 3 seconds that its row asks for.
    void AlmostDelivered() {
        Ordered();
        Await([] { return OrdersManager::Instance()->GetFirstOrder()->RemainingOrderTime() <= 1; });
    }
    // For an action that time brings about by itself: the kills come from the window alone.
    void Wait() {}
    void Candidate() {
        WorkerManager::Instance()->SetAllowWorkersSpawn(true);
        // Long enough for an applicant to have come in, which the next line relies on: it uses the
        // worker found without asking whether there is one.
        program.StepSeconds(25);
        Touch(engine::Scene::FindFirst<WorkerNPC>()->Object().Position() + Vec3::Up);
        program.StepSeconds(1);
    }
    void Hire() { program.Tap("WorkerNegotiationsScreen/hire"); }
    void CustomerPaying() {
        InviteToCounter();
        EnterRegister();
        ScanAll();
        TouchOnScreen(Money()->Object());
        // Kept for Charge, which has to confirm on the screen that fits. Everything up to that tap
        // belongs to the preparation, so that the kills fall on the payment itself.
        byCard = Counter().GetCurrentClient()->CurrentCheckoutType() == CheckoutType::Card;
        if (byCard)
            Key(ToFixed(Counter().CurrentPayment()));
        else
            LayOutChange(Counter().RequiredChange());
    }
    void Charge() { program.Tap(byCard ? "TerminalScreen/confirm" : "GiveChangeScreen/confirm"); }
    void Gift() {
        GiftBoxManager::Instance()->SpawnInitialGiftBox();
        program.StepSeconds(1);
        // Walking up and aiming put the box in the middle of the view, where PickUp taps.
        program.WalkTo(World().GetGiftBoxCardbox()->Object());
        program.AimAt(World().GetGiftBoxCardbox()->Object());
    }
    // The middle of a screen of 1280 by 720. It hits whatever the preparation aimed at, so nothing
    // may turn the view in between.
    void PickUp() { program.TapAt({640, 360}); }
    void QuestDone() {
        // Copied by value, since CollectReward needs its id and reward after the quest itself may
        // have changed.
        quest = *QuestsManager::Instance()->GetCurrentQuests(0).at(0);
        QuestsManager::Instance()->CompleteQuestTarget(quest.questTarget, quest.targetsAmount);
    }
    void CollectReward() { QuestsManager::Instance()->ObtainReward(quest.id, quest.reward); }
    // Leaves the day's summary open, from where EndDay starts the next day and VideoForDayBonus
    // taps the bonus first.
    void Night() {
        GameTimeManager::Instance()->DebugSetTimeOfDayType(TimeOfDayType::Night);
        program.StepSeconds(1);
        program.Tap("endDay");
        program.StepSeconds(1);
    }
    void EndDay() { program.Tap("DaySummaryScreen/nextDay"); }
    /// A rewarded video is watched to its end; closing it pays. The "watch an ad" quest is among the day's, so that
    /// its step shows.
    void AdQuest() {
        Records<QuestRecord> quests;
        for (const int category : QuestsManager::Instance()->QuestsData().GetActiveQuestsCategoriesIds()) {
            // The quests of the other categories are kept as saved. The daily ones are dropped,
            // and the quest for watching an ad is put in their place.
            if (category != QuestsManager::DailyCategoryId)
                std::ranges::copy(Save().LoadQuests(category), std::back_inserter(quests));
        }
        quests.push_back(std::make_shared<QuestRecord>(
            QuestRecord{.id = WatchAdQuest, .questsCategoryId = QuestsManager::DailyCategoryId}));
        Save().SaveQuests(quests);
        // The changed quests are only in the save until the game loads them, so it restarts, and
        // is paused again after that.
        Restart();
        GameTimeManager::Instance()->Pause();
    }
    // The video has to have run before its close button is tapped, and that tap is the action in
    // each of the rows with a video.
    void Watch() { program.StepSeconds(5.5); }
    void CloseAd() { program.Tap("TestAd/close"); }
    void VideoForDollars() {
        AdQuest();
        GameManager::Instance()->OpenComputer();
        program.Tap("bankTab");
        program.Tap("bankPage/dollarsVideo/buy");
        Watch();
    }
    /// Without the quest, whose step would carry the bonus into the file.
    void VideoForDayBonus() {
        // Goes through Night, so the summary with its bonus button is open.
        Night();
        program.Tap("DaySummaryScreen/bonusButton");
        Watch();
    }
    /// Only the first gift box ever is free.
    void VideoForGift() {
        AdQuest();
        GiftBoxManager::Instance()->SpawnInitialGiftBox();
        // The first box is used up without being picked up. The one that Gift brings next is no
        // longer free, so tapping it leads to the video.
        GiftBoxManager::Instance()->DespawnActiveGiftBox();
        Gift();
        PickUp();
        Watch();
    }
    void Tools() { Management("itemsTab"); }
    void BuyTool() { program.Tap("StoreItemEntry#0/buy"); }
    void Looks() {
        GameManager::Instance()->OpenComputer();
        program.Tap("looksTab");
    }
    void BuySkin() { program.Tap(FirstShown("wallsPage/SkinEntry#{}/buy")); }
    void Songs() {
        Hub().selectMusicScreen->Show();
        program.StepSeconds(0.5);
    }
    void BuySong() { program.Tap(FirstShown("SongEntry#{}/buy")); }
    void HighPrice() {
        GameManager::Instance()->ShowPriceChangeLabel(Product(Apples));
        program.StepSeconds(1);
        const Vec2 middle =
            program.FindAll("EditPriceScreen/slider").at(0)->Get<engine::Widget>()->ScreenRect().Center();
        // Drags 400 pixels to the right from the middle of the slider. The new price stays a mere
        // choice on the screen until ConfirmPrice.
        program.Drag(middle, middle + Vec2{400, 0});
    }
    void ConfirmPrice() { program.Tap("EditPriceScreen/confirm"); }
    void IncomeBonusOffer() {
        Hub().incomeBonusScreen->Show();
        program.StepSeconds(0.5);
    }
    void TakePremiumBonus() { program.Tap("IncomeBonusScreen/premium"); }
    void QuestList() { program.Tap("quests"); }
    void NewQuests() { program.Tap("newQuests"); }
    void Lifted() { Touch(Face(*StarterCupboard(StorageType::Shelf)->Shelves().at(0)), LongPress); }
    void DecorationLifted() {
        Stand({0, 0, 2.5f}, {0.5f, 0, 1});
        const Ref<Furniture> fern = Unpack(Fern);
        // A decoration has to stand in the store before it can be lifted. The second after placing
        // it lets that finish, and the touch aims a little above its base.
        Place();
        program.StepSeconds(1);
        Touch(fern->Object().Position() + Vec3::Up * 0.4f, LongPress);
    }
    void Pack() { Press(ActionType::PACK); }
    /// Close by, looking down at it: what the hands let go of falls on it.
    void AtThePallet() {
        const Vec3 pallet = engine::Scene::Find("WarehousePallet")->Position();
        // Points from the pallet to a spot inside the store, with the height taken out so that the
        // length is one along the floor. For a pallet at (3, 0, 2.5) the direction is (-1, 0, 0)
        // and the player stands at (1.9, 0, 2.5).
        Vec3 away = Vec3{0, 0, 2.5f} - pallet;
        away.y = 0;
        program.WalkTo(pallet + away.Normalized() * 1.1f, 0.2f);
        HoldBox(Product(Cereal));
        // Aimed last, since walking and taking the box can both turn the view, and the throw goes
        // where it points.
        program.AimAt(pallet);
    }
    void Throw() { Press(ActionType::THROW); }
    void Warehouse() {
        // Puts 7 units in store before the list is shown, so that there is a product to take.
        Save().AddWarehouseProduct(Cereal, 7);
        Hub().ShowWarehouse();
        program.StepSeconds(0.5);
    }
    void Take() { program.Tap("products/take"); }
    void Dirty() {
        // Several of each, so that the service has something to clear and a half-finished clearing
        // would show in the counts of blots and trash.
        for (int each = 0; each < 3; ++each) {
            World().GetBlotsSpawner()->TrySpawnBlot();
            World().GetTrashSpawner()->SpawnTrash();
        }
        Services();
    }
    void EmptyBox() {
        // A box with 0 units in it, for the garbage collection to take away.
        DropBox(*Product(Bread), 0, {0, 0.5f, 2});
        Services();
    }
    void BuyCleaning() { program.Tap("StoreServiceEntry#1/buy"); }
    void BuyGarbageCollection() { program.Tap("StoreServiceEntry#0/buy"); }
    void BuyHiringPermit() { program.Tap("StoreServiceEntry#3/buy"); }
    void Bank() {
        // The purchase may only begin once the manager is initialised, which takes some frames
        // after a start.
        Await([] { return IAPsManager::Instance()->IsInitialized(); });
    }
    void PayOnSheet() { program.Tap("PurchaseSheet/buy"); }
    // The product is a template argument and not a parameter, because a row can only hold member
    // functions that take nothing.
    template <const char* Product>
    void Sheet() {
        Bank();
        IAPsManager::Instance()->Purchase(Product);
        program.StepSeconds(0.5);
    }

    /// Kills tried, as the report counts them.
    struct Figures {
        // Frames are worked out from the clock, writes are counted as files are replaced. Starts
        // can be far fewer than both together, as equal snapshots are tried once.
        int frames = 0;
        int writes = 0;
        int starts = 0;
    };

    Figures Run(const Row& row) {
        (this->*row.prepare)();
        // Writes all that the preparation left in memory before the first snapshot. Otherwise some
        // of the preparation would be saved during the window and be taken for part of the action.
        LeaveAndReturn();
        const std::string folder = program.DataFolder();
        std::vector<Disk> kills{ReadDisk(folder)};
        Figures figures;
        // Called for each file as it is replaced. This catches the states between two files
        // written within one frame, which the snapshots taken once a frame would miss.
        const Callback<const std::string&> copy = [&](const std::string&) {
            ++figures.writes;
            kills.push_back(ReadDisk(folder));
        };
        base::FileReplaced() += copy;
        // Also when the action throws, while the game still runs and writes.
        struct StopCopying {
            const Callback<const std::string&>& copy;
            ~StopCopying() { base::FileReplaced() -= copy; }
        } const stopCopying{copy};
        // Read before the action, whose own steps take time too, so the figure covers more than
        // the window.
        const double start = program.Clock().Elapsed();
        (this->*row.act)();
        // The window begins when the action has returned. The snapshot follows each step, so it
        // shows the files as that frame left them.
        for (const double end = program.Clock().Elapsed() + row.window; program.Clock().Elapsed() < end;) {
            program.Step();
            kills.push_back(ReadDisk(folder));
        }
        figures.frames =
            static_cast<int>(std::lround((program.Clock().Elapsed() - start) / drive::Driver::FrameSeconds));
        // Two states are kept apart here: the files as they are at the end of the window, and as
        // they are once losing the focus has made the game write everything. If they start
        // differently, something had not been saved in time.
        const Disk end = kills.back();
        program.SetFocus(false);
        const Disk after = ReadDisk(folder);
        program.Kill();

        const std::string was = StartOn(kills.front(), row.settle);
        const std::string is = StartOn(after, row.settle);
        // Guards against an action that did nothing: with both texts equal, each kill would pass
        // without proving anything.
        EXPECT_NE(was, is) << "nothing of the action was saved";
        EXPECT_EQ(StartOn(end, row.settle), is) << "some of the action was still only in memory";
        // The three snapshots started so far are entered at once, which is why the count of starts
        // begins at 3.
        std::set<Disk> tried{kills.front(), after, end};
        figures.starts = 3;
        for (std::size_t kill = 0; kill < kills.size(); ++kill) {
            // Inserting fails for files seen before, and the same files would only give the same
            // start again. In the long form the set is not asked at all.
            if (!everyKill && !tried.insert(kills[kill]).second)
                continue;
            ++figures.starts;
            const std::string found = StartOn(kills[kill], row.settle);
            // Either text has to match in full. If an action costs 20, a start with the money gone
            // and the goods there passes, and so does one with neither; the money gone without the
            // goods is neither text and fails. The failure does not stop the loop, so that the
            // report names each bad kill.
            if (found != was && found != is)
                ADD_FAILURE() << "Kill " << kill << " of " << kills.size()
                              << " left what was neither before nor after.\n"
                              << "Gone since before:\n"
                              << Lacking(was, found) << "New since before:\n"
                              << Lacking(found, was) << "Still missing of after:\n"
                              << Lacking(is, found) << "Not after:\n"
                              << Lacking(found, is);
        }
        return figures;
    }

private:
    static constexpr int WatchAdQuest = 5;
    static constexpr int Fern = 109;
    static constexpr double LongPress = 1.7;

    /// The first of the numbered widgets that shows, as a player sees what is still for sale.
    static std::string FirstShown(std::string_view pattern) {
        // Looks at numbers 0 to 19 in turn and stops at the first that shows. If none does it
        // throws, which ends the row in its preparation with a clear message.
        for (int index = 0; index < 20; ++index) {
            if (std::string path = fmt::format(fmt::runtime(pattern), index); test::Program::Sees(path))
                return path;
        }
        throw std::runtime_error(fmt::format("Nothing like {} shows", pattern));
    }

    void Management(const char* tab) {
        // The tabs lie inside one another, so the computer, the management page and the tab have
        // to be opened in this order.
        GameManager::Instance()->OpenComputer();
        program.Tap("managementTab");
        program.Tap(tab);
    }

    /// As the player does: all that is in memory is written.
    void LeaveAndReturn() {
        // Losing the focus is what makes the game write. Getting it back lets it go on, so that
        // the steps after this work as usual.
        program.SetFocus(false);
        program.SetFocus(true);
    }

    /// The holdings that a start on those files finds.
    std::string StartOn(const Disk& disk, double settle) {
        // The files must be in place before the start, as the game reads them while starting.
        WriteDisk(program.DataFolder(), disk);
        program.Start();
        std::string holdings;
        // With no time to settle, the holdings are taken at the moment the save is loaded, before
        // the game's first steps can change them. That is also why this is set up before stepping
        // on.
        if (settle == 0)
            DataSaver::OnDataLoaded() += [&] { holdings = Holdings(); };
        if (!program.StepUntil([] { return GameManager::Instance()->IsGameInitialized(); }))
            ADD_FAILURE() << "The game does not start.";
        // For outcomes that come some time after the start. The time runs from when the game is
        // initialised, not from the start itself.
        if (settle > 0) {
            program.StepSeconds(settle);
            holdings = Holdings();
        }
        // Ends the game before the next snapshot replaces its files, so that it cannot write over
        // them.
        program.Kill();
        return holdings;
    }

    /// The long form restarts at every kill, also where the files are the same as at one tried before.
    const bool everyKill = std::getenv("CRASH_MATRIX_EVERY_KILL") != nullptr;
    // Set by CustomerPaying and read by Charge; it has no meaning in the other rows.
    bool byCard = false;
    Quest quest;
};

// Named arrays and not plain literals, because a string literal cannot be a template argument.
constexpr char PremiumPack[] = "com.pvl.supermarket.premium_250";
constexpr char DollarPack[] = "com.pvl.supermarket.dollars_100";
constexpr char NoAds[] = "com.pvl.supermarket.removeads";
constexpr char NoBills[] = "bills_removal_offer_1_1";

using M = CrashMatrix;
// Each entry gives the preparation and the action, and two may share either of them. Where no
// times follow, the window is 2 seconds and the holdings count as soon as the save loads. The four
// purchases get a window of 4 seconds and 5 seconds after each start.
const Row Actions[] = {
    {"Cart", &M::Cart, &M::BuyCart},
    {"FurnitureCart", &M::FurnitureCart, &M::BuyCart},
    {"FurniturePlaced", &M::Unpacked, &M::Place},
    {"FurnitureBoxSold", &M::OfferBoxForSale, &M::Sell},
    {"Licence", &M::Licences, &M::BuyLicence},
    {"Section", &M::Sections, &M::BuySection},
    {"Service", &M::Services, &M::BuyService},
    {"SpeedUp", &M::Ordered, &M::SpeedUp},
    {"Delivery", &M::AlmostDelivered, &M::Wait, 3},
    {"HireAndSalary", &M::Candidate, &M::Hire},
    {"Checkout", &M::CustomerPaying, &M::Charge},
    {"GiftBox", &M::Gift, &M::PickUp},
    {"QuestReward", &M::QuestDone, &M::CollectReward},
    {"DayEnd", &M::Night, &M::EndDay},
    {"VideoForDollars", &M::VideoForDollars, &M::CloseAd},
    {"VideoForDayBonus", &M::VideoForDayBonus, &M::CloseAd},
    {"VideoForGiftBox", &M::VideoForGift, &M::CloseAd},
    {"Tool", &M::Tools, &M::BuyTool},
    {"Skin", &M::Looks, &M::BuySkin},
    {"Song", &M::Songs, &M::BuySong},
    {"PremiumPrice", &M::HighPrice, &M::ConfirmPrice},
    {"PremiumIncomeBonus", &M::IncomeBonusOffer, &M::TakePremiumBonus},
    {"PremiumQuestRefresh", &M::QuestList, &M::NewQuests},
    {"FurniturePacked", &M::Lifted, &M::Pack},
    {"DecorationPacked", &M::DecorationLifted, &M::Pack},
    {"WarehouseStored", &M::AtThePallet, &M::Throw},
    {"WarehouseTaken", &M::Warehouse, &M::Take},
    {"InstantService", &M::Dirty, &M::BuyCleaning},
    {"InstantServiceForBoxes", &M::EmptyBox, &M::BuyGarbageCollection},
    {"PremiumService", &M::Services, &M::BuyHiringPermit},
    {"PremiumPack", &M::Sheet<PremiumPack>, &M::PayOnSheet, 4, 5},
    {"DollarPack", &M::Sheet<DollarPack>, &M::PayOnSheet, 4, 5},
    {"NoAds", &M::Sheet<NoAds>, &M::PayOnSheet, 4, 5},
    {"NoBills", &M::Sheet<NoBills>, &M::PayOnSheet, 4, 5},
};

TEST_P(CrashMatrix, AKillLeavesAllOfTheActionOrNoneOfIt) {
    // The figures are recorded and printed also when some kills failed, as those failures do not
    // end the run.
    const Figures figures = Run(GetParam());
    RecordProperty("kills", figures.starts);
    fmt::print("{}: {} frames and {} files written in the window, {} starts on what a kill left\n", GetParam().name,
               figures.frames, figures.writes, figures.starts);
}

// Names each test after its row instead of by number, so that a single action can be picked by
// name when running the tests.
INSTANTIATE_TEST_SUITE_P(Actions, CrashMatrix, testing::ValuesIn(Actions),
                         [](const testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

} // namespace
} // namespace game
