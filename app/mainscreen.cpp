/*
 * Fills the main menu with its entries and ties its closing to the end of the program. The
 * temporary files are listed on load and the qualifying ones deleted on closing, just before
 * endProgram. Keys go to the menu's own handling first, and only what is left can bring up the
 * exit question or close the menu.
 */
#include "app/mainscreen.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

#include "app/keypicture.h"
#include "app/shell.h"
#include "data/folder.h"
#include "frame/screennames.h"

namespace app {

MainScreen::MainScreen()
    : Menu(menuSettings(frame::screen::kMainScreen, true)), picture_(keyPicture()) {
  // The order of the addEntry calls is the order in which Tab and the arrows step. Tops lie 600
  // twips apart (3360, 3960 ... 6360) and an entry is 495 high, which leaves a gap of 105 where
  // the mouse meets the bare surface.
  auto* addNewItem = addEntry(
      QStringLiteral("lblnew_enquiry"), QT_TRANSLATE_NOOP("MainScreen", "Add New Item"), 4440, 3360,
      frame::screen::kItementry, QT_TRANSLATE_NOOP("MainScreen", "CLICK HERE TO ADD NEW ITEM "));
  addEntry(QStringLiteral("Label3"), QT_TRANSLATE_NOOP("MainScreen", "Sale Item"), 4440, 3960,
           frame::screen::kSaleentry,
           QT_TRANSLATE_NOOP("MainScreen", "CLICK HERE TO SALE NEW ITEM "));
  addEntry(QStringLiteral("Label4"), QT_TRANSLATE_NOOP("MainScreen", "Purchase Item"), 4440, 4560,
           frame::screen::kPurchaseentry,
           QT_TRANSLATE_NOOP("MainScreen", "CLICK HERE TO PURCHASE NEW ITEM "));
  addEntry(QStringLiteral("Label5"), QT_TRANSLATE_NOOP("MainScreen", "Daily Expense"), 4440, 5160,
           frame::screen::kDailyExpense,
           QT_TRANSLATE_NOOP("MainScreen", "CLICK HERE TO ADD EXPENSE DETAILS "));
  auto* viewDetails =
      addEntry(QStringLiteral("lblviewdetails"), QT_TRANSLATE_NOOP("MainScreen", "View Details"),
               4440, 5760, frame::screen::kViewAllDetails,
               QT_TRANSLATE_NOOP("MainScreen", "CLICK HERE TO VIEW ALL DETAILS"));
  addEntry(QStringLiteral("Label6"), QT_TRANSLATE_NOOP("MainScreen", "Make A New Bill"), 4440, 6360,
           frame::screen::kBillentry,
           QT_TRANSLATE_NOOP("MainScreen", "CLICK HERE TO MAKE NEW BILL AND SALE ITEM "));
  // The other four entries have no partner; they lose the hover colour when the mouse crosses the
  // bare surface or a key moves the focus on.
  pair(addNewItem, viewDetails);
}

void MainScreen::load() {
  cleanup_.takeCandidates(data::programFolder());
}

void MainScreen::closing() {
  cleanup_.deleteQualifying();
  endProgram();
}

bool MainScreen::previewKey(QKeyEvent* event) {
  if (menuKey(event)) return true;
  // Stops Ctrl, Alt or Meta with Y from closing the menu. Shift is not in the mask, so a capital Y
  // still counts.
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
  if (event->key() == Qt::Key_Escape)
    setStatus(QCoreApplication::translate("MainScreen", kExitQuestion));
  // Y closes the menu whether or not the question was asked.
  const QString typed = event->text();
  if (typed == QLatin1String("y") || typed == QLatin1String("Y")) close();
  return true;
}

void MainScreen::paintEvent(QPaintEvent* event) {
  // The base class paints first so that the key lies on top of the screen's own drawing.
  Menu::paintEvent(event);
  QPainter painter(this);
  // At the top left of the design, or its top right where the screen runs from right to left.
  const int left = isRightToLeft() ? frame::px(12000) - picture_.width() : 0;
  painter.drawPixmap(left, 0, picture_);
}

}  // namespace app
