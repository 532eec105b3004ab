#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace game {

class CartEntry;

/// Follows the store's money and units from the outside, and says when either moves in a way the game does not
/// explain. Money changes only through what the day's bills show, and at the day's change by the bonus less the rent.
/// Units come in by orders and go out by sales; an empty box may be thrown away, a full one may not.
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
    };

    Reading Read();

    std::optional<Reading> last;
    std::set<std::shared_ptr<const CartEntry>> linesSeen;
    int ordered = 0;
};

} // namespace game
