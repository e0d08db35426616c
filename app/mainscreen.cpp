#include "app/mainscreen.h"

#include <QKeyEvent>
#include <QPainter>

#include "app/keypicture.h"
#include "app/shell.h"
#include "data/folder.h"

namespace app {

MainScreen::MainScreen()
    : Menu(menuSettings(QStringLiteral("MainScreen"), true)), picture_(keyPicture()) {
  auto* addNewItem =
      addEntry(QStringLiteral("lblnew_enquiry"), QStringLiteral("Add New Item"), 4440, 3360,
               QStringLiteral("Itementry"), QStringLiteral("CLICK HERE TO ADD NEW ITEM "));
  addEntry(QStringLiteral("Label3"), QStringLiteral("Sale Item"), 4440, 3960,
           QStringLiteral("Saleentry"), QStringLiteral("CLICK HERE TO SALE NEW ITEM "));
  addEntry(QStringLiteral("Label4"), QStringLiteral("Purchase Item"), 4440, 4560,
           QStringLiteral("Purchaseentry"), QStringLiteral("CLICK HERE TO PURCHASE NEW ITEM "));
  addEntry(QStringLiteral("Label5"), QStringLiteral("Daily Expense"), 4440, 5160,
           QStringLiteral("DailyExpense"), QStringLiteral("CLICK HERE TO ADD EXPENSE DETAILS "));
  auto* viewDetails =
      addEntry(QStringLiteral("lblviewdetails"), QStringLiteral("View Details"), 4440, 5760,
               QStringLiteral("ViewAllDetails"), QStringLiteral("CLICK HERE TO VIEW ALL DETAILS"));
  addEntry(QStringLiteral("Label6"), QStringLiteral("Make A New Bill"), 4440, 6360,
           QStringLiteral("Billentry"),
           QStringLiteral("CLICK HERE TO MAKE NEW BILL AND SALE ITEM "));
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
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
  if (event->key() == Qt::Key_Escape) setStatus(QString::fromLatin1(kExitQuestion));
  // Y closes the menu whether or not the question was asked.
  const QString typed = event->text();
  if (typed == QLatin1String("y") || typed == QLatin1String("Y")) close();
  return true;
}

void MainScreen::paintEvent(QPaintEvent* event) {
  Menu::paintEvent(event);
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}

}  // namespace app
