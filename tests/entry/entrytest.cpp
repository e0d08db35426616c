/*
 * Drives the shop program's screens by mouse and key events and reads back what they stored. Shop
 * owns the program folder, the message box log and the open screen; the free functions act on that
 * screen. A test adds the items it needs, opens a screen, enters and saves, then compares rows and
 * stock.
 */
#include "tests/entry/entrytest.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QPushButton>

#include "data/convert.h"
#include "data/store/tables.h"

namespace entrytest {

Shop::Shop()
    : folder_(std::make_unique<testsupport::ProgramFolder>()),
      boxes_(std::make_unique<testsupport::MessageLog>()) {}

Shop::~Shop() {
  // The screen goes first, while the log can still answer a box it raises and the folder still
  // exists.
  closeScreen();
  boxes_.reset();
  folder_.reset();
}

void Shop::closeScreen() {
  if (screen_) screen_->close();
  // A deleteLater waits for an event loop, so pending deletions are carried out here before the
  // caller goes on.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Shop::addItem(const QString& serial, const QString& group, const QString& name,
                   const QString& size, double qty) {
  folder_->exec(
      "insert into itemmaster (serial_no, itemname, groupname, codeno, itemSize, whitestd, "
      "Redstd, spstd, Deluxstd, qty) values (?, ?, ?, 'C1', ?, 1, 2, 3, 4, ?)",
      {serial, name, group, size, qty});
}

double Shop::stock(const QString& serial) {
  const data::Value qty =
      folder_->scalar("select qty from itemmaster where serial_no = ?", {serial});
  // A value that is not a number gives -999999, which fails a comparison where 0 could pass for an
  // empty stock.
  return qty.isNumber() ? qty.number() : -999999;
}

QStringList Shop::rows(const QString& table) {
  data::Connection connection;
  connection.open(data::screenConnectionText());
  data::Recordset all;
  data::tables::openAll(all, connection, table);
  QStringList rows;
  for (; !all.eof(); all.moveNext()) {
    QStringList values;
    for (int i = 0; i < all.fieldCount(); ++i)
      values << data::textForm(all.field(i)).value_or(QStringLiteral("<null>"));
    rows << values.join('|');
  }
  return rows;
}

void typeInto(QWidget* box, const QString& text) {
  if (auto* combo = qobject_cast<QComboBox*>(box)) box = combo->lineEdit();
  QTest::mouseClick(box, Qt::LeftButton);
  // Moves the cursor to the end wherever the click put it, so text is appended: "4" typed after
  // "5" gives "54".
  QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(box, text);
}

QStringList entries(const QComboBox* box) {
  QStringList list;
  for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
  return list;
}

void pickWithMouse(QComboBox* box, const QString& entry) {
  const int index = box->findText(entry, Qt::MatchExactly);
  if (index < 0) qFatal("no entry %s", qPrintable(entry));
  box->showPopup();
  QAbstractItemView* list = box->view();
  if (!QTest::qWaitForWindowExposed(list->window())) qWarning("the list did not show");
  const QRect place = list->visualRect(list->model()->index(index, box->modelColumn()));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

void pickWithKeys(QComboBox* box, const QString& entry) {
  box->setFocus(Qt::TabFocusReason);
  // The limit ends the loop when Down cannot reach the entry; with 3 entries it presses at most 4
  // times.
  for (int step = 0; step <= box->count() && box->currentText() != entry; ++step)
    QTest::keyClick(box, Qt::Key_Down);
  if (box->currentText() != entry) qFatal("could not reach %s", qPrintable(entry));
}

void clickSave(QWidget* screen) {
  QTest::mouseClick(control<QPushButton>(screen, "cmdSubmitEnquiry"), Qt::LeftButton);
}

void clickRefresh(QWidget* screen) {
  QTest::mouseClick(control<QPushButton>(screen, "cmdRefresh"), Qt::LeftButton);
}

}  // namespace entrytest
