// tarvello-shopper: a shop keeper at work, for the fault tests. Opens the sale, bill and purchase
// screens on a program folder and makes saves through them as a user does (typing, Tab into the
// total, a click on SAVE), one after another, telling on standard output what happens:
//
//   ready                      every screen is open
//   begin S17                  save 17 is about to be clicked
//   saved S17                  the screen reported it saved
//   failed S17 <status line>   the screen did not report it saved
//   again I17 <status line>    the item's serial number was taken meanwhile: SAVE once more
//   box <text>                 a message box showed
//
//   tarvello-shopper FOLDER FIRST_ID COUNT KINDS [ITEMS]
//     FOLDER    the program's folder (database.mdb in it)
//     FIRST_ID  the number of the first save; later ones count up
//     COUNT     how many saves to make; 0 keeps saving until the process is ended
//     KINDS     the screens in turn: "sale,bill,purchase", "sale", "item" (a new item), ...
//     ITEMS     the serial numbers of the shop's items it works on in turn (default 1,2,3)
//
// With TARVELLO_SHOPPER_CHECKPOINT=N in the environment, SQLite folds its journal back into the
// file whenever it holds N pages (instead of a thousand), so that kills also fall in that work.
//
// The parent test kills it at random moments and then checks the file.

#include <sqlite3.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <map>

#include "data/database.h"
#include "data/folder.h"
#include "entry/billentry.h"
#include "entry/itementry.h"
#include "entry/messages.h"
#include "entry/purchaseentry.h"
#include "entry/saleentry.h"
#include "frame/memobox.h"
#include "frame/screen.h"
#include "tests/reliability/shop.h"
#include "tests/support/controls.h"
#include "tests/support/messagelog.h"

using reliability::PlannedSave;
using reliability::SaveKind;

namespace {

// One line to the parent, written at once: the parent may kill this process right after it.
void tell(const QString& line) {
  QByteArray bytes = line.toUtf8();
  bytes.replace('\n', ' ').replace('\r', ' ');
  bytes += '\n';
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes.constData() + done, bytes.size() - done);
    if (written <= 0) return;
    done += written;
  }
}

template <class T = QLineEdit>
T* control(QWidget* screen, const char* name) {
  return testsupport::control<T>(screen, name);
}

// Types into a box as a user does: a click into it, everything selected, the new text typed.
void typeInto(QWidget* box, const QString& text) {
  if (auto* combo = qobject_cast<QComboBox*>(box)) box = combo->lineEdit();
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, text);
}

class Shopper {
 public:
  Shopper(const QList<SaveKind>& kinds, const QList<const reliability::ShopItem*>& items)
      : kinds_(kinds), items_(items) {
    // Opened as the menu opens them; each keeps its own connection while the shopper works.
    for (SaveKind kind : kinds) {
      if (screens_.count(kind)) continue;
      frame::Screen* screen = nullptr;
      if (kind == SaveKind::Sale) screen = frame::open<entry::Saleentry>();
      if (kind == SaveKind::Bill) screen = frame::open<entry::Billentry>();
      if (kind == SaveKind::Purchase) screen = frame::open<entry::Purchaseentry>();
      if (kind == SaveKind::Item) screen = frame::open<entry::Itementry>();
      screens_[kind] = screen;
      if (const int pages = qEnvironmentVariableIntValue("TARVELLO_SHOPPER_CHECKPOINT"))
        data::Recordset().openWhole(QStringLiteral("PRAGMA wal_autocheckpoint=%1").arg(pages),
                                    screen->connection());
    }
  }

  // As the program ends: each screen closed, with its connection.
  void closeAll() {
    for (auto& [kind, screen] : screens_) screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    screens_.clear();
  }

  void save(qint64 id) {
    const PlannedSave planned = reliability::plannedSave(id, kinds_, items_);
    frame::Screen* screen = screens_.at(planned.kind);
    screen->activateWindow();
    if (!QTest::qWaitForWindowActive(screen, 1000)) tell(QStringLiteral("not active"));
    if (planned.kind == SaveKind::Item) return saveItem(screen, planned);

    const char* nameBox = planned.kind == SaveKind::Purchase ? "txtdname" : "txtcname";
    typeInto(control(screen, nameBox), planned.tag);
    if (planned.kind != SaveKind::Purchase)
      typeInto(control<frame::MemoBox>(screen, "txtcaddress"),
               QStringLiteral("House %1, Station Road").arg(id));
    typeInto(control<QComboBox>(screen, "cmbgroup"), QString::fromUtf8(planned.item->group));
    typeInto(control<QComboBox>(screen, "cmbitemname"), QString::fromUtf8(planned.item->name));
    typeInto(control<QComboBox>(screen, "cmbsize"), QString::fromUtf8(planned.item->size));
    typeInto(control(screen, "txtprice"), QStringLiteral("2"));
    typeInto(control(screen, "txtqty"), QString::number(planned.qty));
    QTest::keyClick(control(screen, "txtqty"), Qt::Key_Tab);  // the total box computes the total

    tell(QStringLiteral("begin ") + planned.tag);
    // The status of the save before says nothing of this one.
    screen->setStatus(QString());
    QTest::mouseClick(control<QPushButton>(screen, "cmdSubmitEnquiry"), Qt::LeftButton);
    if (screen->status() == QLatin1String(entry::msg::kSubmitted))
      tell(QStringLiteral("saved ") + planned.tag);
    else
      tell(QStringLiteral("failed ") + planned.tag + QLatin1Char(' ') + screen->status());
  }

 private:
  // A new item named by the tag, with the serial number the screen proposes.
  void saveItem(frame::Screen* screen, const PlannedSave& planned) {
    typeInto(control(screen, "txtitemname"), planned.tag);
    typeInto(control(screen, "txtGroupname"), QStringLiteral("New"));
    for (const char* box :
         {"txtCodeNo", "txtSize", "txtwhitestd", "txtredstd", "txtspstd", "txtdeluxstd", "txtqty"})
      typeInto(control(screen, box), QString::number(planned.qty));
    tell(QStringLiteral("begin ") + planned.tag);
    auto* save = control<QPushButton>(screen, "cmdSubmitEnquiry");
    QTest::mouseClick(save, Qt::LeftButton);
    // Another till took the proposed number meanwhile: the screen proposes the next free one.
    for (int again = 0; again < 50 && screen->status().contains(QLatin1String("taken meanwhile"));
         ++again) {
      tell(QStringLiteral("again ") + planned.tag + QLatin1Char(' ') + screen->status());
      QTest::mouseClick(save, Qt::LeftButton);
    }
    if (screen->status() == QLatin1String(entry::msg::kSubmitted))
      tell(QStringLiteral("saved ") + planned.tag);
    else
      tell(QStringLiteral("failed ") + planned.tag + QLatin1Char(' ') + screen->status());
  }

  QList<SaveKind> kinds_;
  QList<const reliability::ShopItem*> items_;
  std::map<SaveKind, frame::Screen*> screens_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 5 && args.size() != 6) {
    std::fputs("usage: tarvello-shopper FOLDER FIRST_ID COUNT KINDS [ITEMS]\n", stderr);
    return 2;
  }
  const QList<SaveKind> kinds = reliability::kindsFromText(args[4]);
  const QList<const reliability::ShopItem*> items = args.size() == 6
                                                        ? reliability::itemsFromText(args[5])
                                                        : QList<const reliability::ShopItem*>();
  if (kinds.isEmpty() || (args.size() == 6 && items.isEmpty())) return 2;
  data::setProgramFolder(args[1]);

  testsupport::MessageLog boxes;
  boxes.onShow = [](const QString& text) { tell(QStringLiteral("box ") + text); };

  Shopper shopper(kinds, items);
  tell(QStringLiteral("ready"));
  const qint64 first = args[2].toLongLong();
  const qint64 count = args[3].toLongLong();
  for (qint64 id = first; count == 0 || id < first + count; ++id) shopper.save(id);
  shopper.closeAll();
  return 0;
}
