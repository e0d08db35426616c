#pragma once
// The entry screens, by name, for the menus.

namespace entry {

// Registers "Itementry", "Purchaseentry", "Saleentry", "Billentry" and "DailyExpense" with the
// frame (frame::registerScreen), so the main menu can open them.
void registerScreens();

}  // namespace entry
