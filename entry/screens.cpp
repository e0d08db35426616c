#include "entry/screens.h"

#include "entry/billentry.h"
#include "entry/dailyexpense.h"
#include "entry/itementry.h"
#include "entry/purchaseentry.h"
#include "entry/saleentry.h"
#include "frame/screen.h"

namespace entry {

void registerScreens() {
  frame::registerScreen("Itementry", [] { return new Itementry; });
  frame::registerScreen("Purchaseentry", [] { return new Purchaseentry; });
  frame::registerScreen("Saleentry", [] { return new Saleentry; });
  frame::registerScreen("Billentry", [] { return new Billentry; });
  frame::registerScreen("DailyExpense", [] { return new DailyExpense; });
}

}  // namespace entry
