#pragma once

#include "base/Ref.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

class CardboxGeneral;
class CartEntry;

/// Follows the store's money and units from the outside, and says when either moves in a way the game does not
/// explain. Money changes only through what the day's bills show, and at the day's change by the bonus less the rent.
/// Units come in by orders and go out by sales; an empty box may be thrown away, a full one may not. The game also
/// gives some away: a gift box once it is claimed, and the tutorial's first box whenever its first step finds none.
class Accounts {
public:
    /// Starts the books afresh, as after a start: what customers held is gone with them.
    void Open();
    /// Empty while the books balance, else what is wrong. Call it between frames, as often as wanted.
    std::string Check();

private:
    struct Reading {
        float money = 0;
        float income = 0;
        float expenses = 0;
        bool bonus = false;
        float rent = 0;
        int sold = 0;
        int units = 0;
        int ordered = 0; ///< Units of the order lines seen so far, as they were bought.
        int given = 0;   ///< Units that the game handed out since the reading before.
    };

    Reading Read();

    std::optional<Reading> last;
    std::set<std::shared_ptr<const CartEntry>> linesSeen;
    int ordered = 0;
    std::vector<base::Ref<CardboxGeneral>> boxesSeen; ///< At the last reading, gifts apart.
    std::vector<base::Ref<CardboxGeneral>> giftsSeen;
    /// The tutorial's first box, when the last reading found it due: its product, else -1, and its units.
    int starterProduct = -1, starterUnits = 0;
};

} // namespace game
