#pragma once
// The list screens of the details menu and the reorder report, registered by name so the menus
// can open them.

namespace browse {

// Registers "Itemdetails", "Saledetails", "purchasedetails", "Expensedetails" and "Reorder".
void registerScreens();

}  // namespace browse
