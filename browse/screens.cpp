/*
 * Ties each screen's name constant to a factory. A factory builds a new screen without a parent on
 * every call, and nothing here keeps or deletes it, so the caller has to take charge of it.
 */
#include "browse/screens.h"

#include "browse/expensedetails.h"
#include "browse/itemdetails.h"
#include "browse/purchasedetails.h"
#include "browse/reorder.h"
#include "browse/saledetails.h"
#include "frame/screennames.h"

namespace browse {

void registerScreens() {
  frame::registerScreen(frame::screen::kItemdetails, [] { return new Itemdetails; });
  frame::registerScreen(frame::screen::kSaledetails, [] { return new Saledetails; });
  frame::registerScreen(frame::screen::kPurchasedetails, [] { return new Purchasedetails; });
  frame::registerScreen(frame::screen::kExpensedetails, [] { return new Expensedetails; });
  frame::registerScreen(frame::screen::kReorder, [] { return new Reorder; });
}

}  // namespace browse
