#pragma once

#include "game/ui/Widgets.h"

namespace game {

/// Colours the label by whether what it asks for is met.
void ShowRequirementMet(Label& label, bool met);
/// Writes and colours the store level that something needs. Levels are counted from 0 here.
void ShowRequiredLevel(Label& label, int requiredLevel);
bool HasStoreLevel(int requiredLevel);
/// Greys a buy button that would only refuse, while it still answers a tap with the refusal.
void ShowBuyable(SceneObject& button, bool buyable);
/// Whether the store has reached that level since the player last looked.
bool IsNewlyReached(int requiredLevel, int seenAtLevel);

/// Opens the offer for what the player lacks of that price.
void OfferMissingDollars(float price);
void OfferMissingPremium(int price);
/// Sounds a refusal and opens the bank.
void SendToBank();

} // namespace game
