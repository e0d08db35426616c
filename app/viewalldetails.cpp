#include "app/viewalldetails.h"

#include <QKeyEvent>

namespace app {

ViewAllDetails::ViewAllDetails() : Menu(menuSettings(QStringLiteral("ViewAllDetails"), false)) {
  addEntry(QStringLiteral("lblenquirydetails"), QStringLiteral("Item Stock Detail"), 4800, 3480,
           QStringLiteral("Itemdetails"), QStringLiteral("Item Master Details"));
  addEntry(QStringLiteral("Label3"), QStringLiteral("Sale Detail"), 4800, 4200,
           QStringLiteral("Saledetails"), QStringLiteral("Item Sale Master Details"));
  addEntry(QStringLiteral("Label4"), QStringLiteral("Purchase Detail"), 4800, 4920,
           QStringLiteral("purchasedetails"), QStringLiteral("Item Purchase Master Details"));
  addEntry(QStringLiteral("Label5"), QStringLiteral("Reorder Level"), 4800, 5640,
           QStringLiteral("Reorder"), QStringLiteral("Item Reorder Level Details"));
  addEntry(QStringLiteral("Label6"), QStringLiteral("Expense Detail"), 4800, 6360,
           QStringLiteral("Expensedetails"), QStringLiteral("Item Daily Expense Details"));
}

void ViewAllDetails::keyPressEvent(QKeyEvent* event) {
  event->accept();
  if (event->key() == Qt::Key_Escape)
    close();
  else
    Menu::keyPressEvent(event);
}

}  // namespace app
