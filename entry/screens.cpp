#include "entry/screens.h"

#include "entry/billentry.h"
#include "entry/dailyexpense.h"
#include "entry/itementry.h"
#include "entry/purchaseentry.h"
#include "entry/saleentry.h"
#include "frame/screen.h"

namespace entry {

void registerScreens() {
  frame::registerScreen(QStringLiteral("Itementry"), [] { return new Itementry; });
  frame::registerScreen(QStringLiteral("Purchaseentry"), [] { return new Purchaseentry; });
  frame::registerScreen(QStringLiteral("Saleentry"), [] { return new Saleentry; });
  frame::registerScreen(QStringLiteral("Billentry"), [] { return new Billentry; });
  frame::registerScreen(QStringLiteral("DailyExpense"), [] { return new DailyExpense; });
}

}  // namespace entry
