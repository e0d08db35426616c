#include "app/viewalldetails.h"

#include <QKeyEvent>

namespace app {

ViewAllDetails::ViewAllDetails() : Menu(menuSettings(QStringLiteral("ViewAllDetails"), false)) {
  addEntry("lblenquirydetails", "Item Stock Detail", 4800, 3480, "Itemdetails",
           "Item Master Details");
  addEntry("Label3", "Sale Detail", 4800, 4200, "Saledetails", "Item Sale Master Details");
  addEntry("Label4", "Purchase Detail", 4800, 4920, "purchasedetails",
           "Item Purchase Master Details");
  addEntry("Label5", "Reorder Level", 4800, 5640, "Reorder", "Item Reorder Level Details");
  addEntry("Label6", "Expense Detail", 4800, 6360, "Expensedetails", "Item Daily Expense Details");
}

void ViewAllDetails::keyPressEvent(QKeyEvent* event) {
  event->accept();
  if (event->key() == Qt::Key_Escape)
    close();
  else
    Menu::keyPressEvent(event);
}

}  // namespace app
