#include "browse/screens.h"

#include "browse/expensedetails.h"
#include "browse/itemdetails.h"
#include "browse/purchasedetails.h"
#include "browse/reorder.h"
#include "browse/saledetails.h"

namespace browse {

void registerScreens() {
  frame::registerScreen(QStringLiteral("Itemdetails"), [] { return new Itemdetails; });
  frame::registerScreen(QStringLiteral("Saledetails"), [] { return new Saledetails; });
  frame::registerScreen(QStringLiteral("purchasedetails"), [] { return new Purchasedetails; });
  frame::registerScreen(QStringLiteral("Expensedetails"), [] { return new Expensedetails; });
  frame::registerScreen(QStringLiteral("Reorder"), [] { return new Reorder; });
}

}  // namespace browse
