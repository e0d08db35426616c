#include "entry/screens.h"

#include "entry/itementry.h"
#include "entry/purchaseentry.h"
#include "entry/saleentry.h"
#include "frame/screen.h"

namespace entry {

void registerScreens() {
  frame::registerScreen("Itementry", [] { return new Itementry; });
  frame::registerScreen("Purchaseentry", [] { return new Purchaseentry; });
  frame::registerScreen("Saleentry", [] { return new Saleentry; });
}

}  // namespace entry
