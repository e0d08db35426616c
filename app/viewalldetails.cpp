/*
 * Fills a menu with five entries, each tying a caption and a second text to the constant of the
 * screen it names, and closes itself on Escape.
 */
#include "app/viewalldetails.h"

#include <QKeyEvent>

#include "frame/screennames.h"

namespace app {

ViewAllDetails::ViewAllDetails()
    : Menu(menuSettings(frame::screen::kViewAllDetails, false, frame::Layout::DetailsMenu)) {
  // The entries stand 720 apart, from 3480 to 6360, so a sixth in the same column would go at
  // 7080. The texts are only marked for translation here, under the context ViewAllDetails.
  addEntry(QStringLiteral("lblenquirydetails"),
           QT_TRANSLATE_NOOP("ViewAllDetails", "Item Stock Detail"), 4800, 3480,
           frame::screen::kItemdetails, QT_TRANSLATE_NOOP("ViewAllDetails", "Item Master Details"));
  addEntry(QStringLiteral("Label3"), QT_TRANSLATE_NOOP("ViewAllDetails", "Sale Detail"), 4800, 4200,
           frame::screen::kSaledetails,
           QT_TRANSLATE_NOOP("ViewAllDetails", "Item Sale Master Details"));
  addEntry(QStringLiteral("Label4"), QT_TRANSLATE_NOOP("ViewAllDetails", "Purchase Detail"), 4800,
           4920, frame::screen::kPurchasedetails,
           QT_TRANSLATE_NOOP("ViewAllDetails", "Item Purchase Master Details"));
  addEntry(QStringLiteral("Label5"), QT_TRANSLATE_NOOP("ViewAllDetails", "Reorder Level"), 4800,
           5640, frame::screen::kReorder,
           QT_TRANSLATE_NOOP("ViewAllDetails", "Item Reorder Level Details"));
  addEntry(QStringLiteral("Label6"), QT_TRANSLATE_NOOP("ViewAllDetails", "Expense Detail"), 4800,
           6360, frame::screen::kExpensedetails,
           QT_TRANSLATE_NOOP("ViewAllDetails", "Item Daily Expense Details"));
}

void ViewAllDetails::keyPressEvent(QKeyEvent* event) {
  // Accepted before the branch, so Escape too stops here instead of travelling on to a parent;
  // Menu's handler can still decide otherwise for the other keys.
  event->accept();
  if (event->key() == Qt::Key_Escape)
    close();
  else
    Menu::keyPressEvent(event);
}

}  // namespace app
