/*
 * Ties the name of each entry screen to a function that makes it, so the frame can create screens
 * by name.
 */
#include "entry/screens.h"

#include "entry/billentry.h"
#include "entry/dailyexpense.h"
#include "entry/itementry.h"
#include "entry/purchaseentry.h"
#include "entry/saleentry.h"
#include "frame/screen.h"
#include "frame/screennames.h"

namespace entry {

void registerScreens() {
  // Each call makes a new screen without a parent; nothing here keeps or deletes it.
  frame::registerScreen(frame::screen::kItementry, [] { return new Itementry; });
  frame::registerScreen(frame::screen::kPurchaseentry, [] { return new Purchaseentry; });
  frame::registerScreen(frame::screen::kSaleentry, [] { return new Saleentry; });
  frame::registerScreen(frame::screen::kBillentry, [] { return new Billentry; });
  frame::registerScreen(frame::screen::kDailyExpense, [] { return new DailyExpense; });
}

}  // namespace entry
