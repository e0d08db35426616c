/*
 * Drives the program's saving screens as a user would, by mouse and key events, and reads the
 * database to tell whether a save went through whole. savingScreens() is the table the rest works
 * from: openScreen() opens an entry's screen, its fill function types a tag into it, clickSave()
 * presses its button, and rowsTagged() finds the saved row by that tag. fileContents(), schemaOf()
 * and integrity() open connections of their own from a path, while stockDisagreement() asks
 * through the test's folder.
 */
#include "tests/reliability/screens.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/shell.h"
#include "browse/itemdetails.h"
#include "data/database.h"
#include "data/schema.h"
#include "entry/billentry.h"
#include "entry/dailyexpense.h"
#include "entry/itementry.h"
#include "entry/messages.h"
#include "entry/purchaseentry.h"
#include "entry/saleentry.h"
#include "frame/memobox.h"
#include "tests/reliability/shop.h"
#include "tests/support/spelling.h"

namespace reliability {

namespace {

const QString kSubmitted = QString::fromUtf8(entry::msg::kSubmitted);

// A user types into the screen in front.
void toFront(frame::Screen* screen) {
  screen->activateWindow();
  if (!QTest::qWaitForWindowActive(screen))
    qWarning("%s did not come to the front", qPrintable(screen->objectName()));
}

// The line of a purchase, sale or bill: the shop's first item, two pieces at 2.
void fillLine(frame::Screen* screen, const QString& nameBox, const QString& tag) {
  toFront(screen);
  typeInto(control(screen, nameBox), tag);
  typeInto(control<QComboBox>(screen, "cmbgroup"), QString::fromUtf8(kItems[0].group));
  typeInto(control<QComboBox>(screen, "cmbitemname"), QString::fromUtf8(kItems[0].name));
  typeInto(control<QComboBox>(screen, "cmbsize"), QString::fromUtf8(kItems[0].size));
  typeInto(control(screen, "txtprice"), QStringLiteral("2"));
  typeInto(control(screen, "txtqty"), QStringLiteral("2"));
  QTest::keyClick(control(screen, "txtqty"), Qt::Key_Tab);  // the total box computes the total
}

void fillItem(frame::Screen* screen, const QString& tag) {
  const std::pair<const char*, const char*> boxes[] = {
      {"txtCodeNo", "C9"}, {"txtGroupname", "Paint"}, {"txtSize", "5 L"},   {"txtwhitestd", "1"},
      {"txtredstd", "2"},  {"txtspstd", "3"},         {"txtdeluxstd", "4"}, {"txtqty", "10"},
  };
  toFront(screen);
  typeInto(control(screen, "txtitemname"), tag);
  for (const auto& [box, text] : boxes) typeInto(control(screen, box), QString::fromUtf8(text));
}

}  // namespace

// Built at the first call and kept, so the references savingScreen() hands out stay valid. table
// and tagColumn serve rowsTagged(); saveButton and savedStatus serve clickSave(), which wants the
// status to match exactly. Saleentry and Billentry are both looked up in sale by cname.
const std::vector<SavingScreen>& savingScreens() {
  static const std::vector<SavingScreen> screens = {
      {"Itementry", "itemmaster", "itemname", "txtitemname", "cmdSubmitEnquiry", kSubmitted,
       [] { return frame::open<entry::Itementry>(); }, fillItem},
      {"Purchaseentry", "purchase", "dealername", "txtdname", "cmdSubmitEnquiry", kSubmitted,
       [] { return frame::open<entry::Purchaseentry>(); },
       [](frame::Screen* s, const QString& tag) { fillLine(s, "txtdname", tag); }},
      {"Saleentry", "sale", "cname", "txtcname", "cmdSubmitEnquiry", kSubmitted,
       [] { return frame::open<entry::Saleentry>(); },
       [](frame::Screen* s, const QString& tag) {
         fillLine(s, "txtcname", tag);
         typeInto(control<frame::MemoBox>(s, "txtcaddress"), QStringLiteral("12 Main Rd\r\nTown"));
       }},
      {"Billentry", "sale", "cname", "txtcname", "cmdSubmitEnquiry", kSubmitted,
       [] { return frame::open<entry::Billentry>(); },
       [](frame::Screen* s, const QString& tag) { fillLine(s, "txtcname", tag); }},
      {"DailyExpense", "expense", "detail", "Txtdetail", "cmdSubmitEnquiry",
       "The Expense Detail has submitted. Press Escape to exit.",
       [] { return frame::open<entry::DailyExpense>(); },
       [](frame::Screen* s, const QString& tag) {
         toFront(s);
         typeInto(control(s, "txtamount"), QStringLiteral("25"));
         typeInto(control<frame::MemoBox>(s, "Txtdetail"), tag);
       }},
      {"Itemdetails", "itemmaster", "itemname", "txtitemname", "cmdupdate",
       "The record has updated. Press escape to exit",
       [] { return frame::open<browse::Itemdetails>(); },
       [](frame::Screen* s, const QString& tag) {
         // The shop's last item: the other screens sell and buy the first.
         toFront(s);
         QTest::mouseClick(control<QPushButton>(s, "cmdlast"), Qt::LeftButton);
         typeInto(control(s, "txtitemname"), tag);
       }},
  };
  return screens;
}

const SavingScreen& savingScreen(const QString& name) {
  for (const SavingScreen& screen : savingScreens())
    if (screen.name == name) return screen;
  qFatal("no saving screen %s", qPrintable(name));
}

namespace {

// end is one past the last item. Each item begins with kStartStock pieces, the figure
// stockDisagreement() counts from.
void addItems(testsupport::ProgramFolder& folder, const ShopItem* first, const ShopItem* end) {
  for (const ShopItem* item = first; item != end; ++item)
    folder.exec(
        "insert into itemmaster (serial_no, itemname, groupname, codeno, itemSize, whitestd, "
        "Redstd, spstd, Deluxstd, qty) values (?, ?, ?, 'K1', ?, 1, 1, 1, 1, ?)",
        {QString::fromUtf8(item->serial), QString::fromUtf8(item->name),
         QString::fromUtf8(item->group), QString::fromUtf8(item->size), kStartStock});
}

}  // namespace

void addShopItems(testsupport::ProgramFolder& folder) {
  addItems(folder, std::begin(kItems), std::end(kItems));
}

void addOtherItems(testsupport::ProgramFolder& folder) {
  addItems(folder, std::begin(kOtherItems), std::end(kOtherItems));
}

// Replaces what a box holds; an empty text just leaves it empty. For a combo box the keys go to
// its line edit, so it must be editable. For a plain text edit the click goes to the viewport, the
// child that takes its mouse events, and the keys to the edit itself.
void typeInto(QWidget* box, const QString& text) {
  if (auto* combo = qobject_cast<QComboBox*>(box)) box = combo->lineEdit();
  QWidget* target = box;
  if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) target = memo->viewport();
  QTest::mouseClick(target, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  QString lines = text;
  // Each CR LF pair becomes one Return key; otherwise the carriage return would be sent as a
  // character of its own before it.
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Going by code points keeps a character beyond the 16-bit range, a surrogate pair in QString,
  // in one key press instead of two halves.
  for (const char32_t codePoint : lines.toUcs4()) {
    if (codePoint == U'\n') {
      QTest::keyClick(box, Qt::Key_Return);
      continue;
    }
    const QString character = QString::fromUcs4(&codePoint, 1);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
  }
}

frame::Screen* openScreen(const SavingScreen& screen) {
  frame::Screen* opened = screen.open();
  if (!QTest::qWaitForWindowActive(opened))
    qWarning("%s did not come to the front", qPrintable(screen.name));
  return opened;
}

bool clickSave(frame::Screen* screen, const SavingScreen& saving) {
  // Cleared first, or the message of an earlier save could pass for this one's. The status is read
  // as soon as the click returns, so a save counts only if it has finished within the click.
  screen->setStatus(QString());
  QTest::mouseClick(control<QPushButton>(screen, saving.saveButton), Qt::LeftButton);
  return screen->status() == saving.savedStatus;
}

void SavingScreenTest::init() {
  folder_ = std::make_unique<testsupport::ProgramFolder>();
  addShopItems(*folder_);
  boxes_ = std::make_unique<testsupport::MessageLog>();
}

// The order matters: the screen closes while its database folder is still there, then the message
// log goes, and the folder last.
void SavingScreenTest::cleanup() {
  if (screen_) closeWithEscape(screen_);
  boxes_.reset();
  folder_.reset();
}

// Escape goes to the focus widget, as typed keys do, or to the screen itself if it has none. The
// QPointer turns null once the screen is deleted; if it does not, close() is tried so that the
// screen does not linger.
void closeWithEscape(frame::Screen* screen) {
  QPointer<frame::Screen> closing(screen);
  QWidget* focus = screen->focusWidget() ? screen->focusWidget() : screen;
  QTest::keyClick(focus, Qt::Key_Escape);
  // A deleteLater() is only a posted event; sending it now lets the check below see the deletion.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (closing) {
    qWarning("%s did not close on Escape", qPrintable(closing->objectName()));
    closing->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

QMap<QString, QString> boxTexts(QWidget* screen) {
  QMap<QString, QString> texts;
  // The line edit Qt puts inside an editable combo box has no name and is skipped; its text comes
  // in under the combo's name.
  for (auto* box : screen->findChildren<QLineEdit*>())
    if (!box->objectName().isEmpty()) texts[box->objectName()] = box->text();
  for (auto* combo : screen->findChildren<QComboBox*>())
    texts[combo->objectName()] = combo->currentText();
  for (auto* memo : screen->findChildren<frame::MemoBox*>())
    texts[memo->objectName()] = memo->text();
  return texts;
}

namespace {

data::Connection& openOn(data::Connection& connection, const QString& databasePath) {
  connection.open(QStringLiteral("data source=") + databasePath);
  return connection;
}

}  // namespace

// Tables come in schema order and rows by rowid, so lists taken before and after a save can be
// compared line by line.
QStringList fileContents(const QString& databasePath) {
  data::Connection connection;
  openOn(connection, databasePath);
  QStringList contents;
  for (const data::TableDef& table : data::schema()) {
    data::Recordset rows;
    // A table a test has taken away is shown as such.
    try {
      rows.openWhole(
          testsupport::spelled(
              connection, QStringLiteral("select * from \"%1\" order by rowid").arg(table.name)),
          connection);
    } catch (const data::EngineError& error) {
      contents << QString::fromLatin1(table.name) + QStringLiteral(": ") + error.text();
      continue;
    }
    for (; !rows.eof(); rows.moveNext()) {
      QStringList values;
      for (int i = 0; i < rows.fieldCount(); ++i) {
        const data::Value value = rows.field(i);
        // The quotes tell the text "5" from the number 5, and an empty text from a null. Seventeen
        // digits tell any two doubles apart, so 0.1 shows as 0.10000000000000001.
        values << (value.isNull()     ? QStringLiteral("<null>")
                   : value.isText()   ? QLatin1Char('"') + value.text() + QLatin1Char('"')
                   : value.isNumber() ? QString::number(value.number(), 'g', 17)
                                      : value.date().toString(Qt::ISODate));
      }
      contents << QString::fromLatin1(table.name) + QStringLiteral(": ") +
                      values.join(QLatin1Char('|'));
    }
  }
  return contents;
}

QStringList schemaOf(const QString& databasePath) {
  data::Connection connection;
  openOn(connection, databasePath);
  data::Recordset rows;
  rows.openWhole(
      QStringLiteral("select type, name, tbl_name, sql from sqlite_master order by name"),
      connection);
  QStringList schema;
  for (; !rows.eof(); rows.moveNext()) {
    QStringList parts;
    for (int i = 0; i < 4; ++i) {
      const data::Value value = rows.field(i);
      // Indexes SQLite makes by itself have a null sql, which becomes an empty part.
      parts << (value.isText() ? value.text() : QString());
    }
    schema << parts.join(QLatin1Char('|'));
  }
  return schema;
}

QString integrity(const QString& databasePath) {
  data::Connection connection;
  openOn(connection, databasePath);
  data::Recordset check;
  // With nothing wrong SQLite answers with the single row "ok", and that is the result; otherwise
  // each problem found is a line.
  check.openWhole(QStringLiteral("PRAGMA integrity_check"), connection);
  QStringList lines;
  for (; !check.eof(); check.moveNext()) lines << check.field(0).text();
  return lines.join(QLatin1Char('\n'));
}

qint64 rowsTagged(testsupport::ProgramFolder& folder, const SavingScreen& saving,
                  const QString& tag) {
  // Names of tables and columns cannot be bound as parameters, so they are put into the text; the
  // tag is bound.
  const data::Value count = folder.scalar(
      QStringLiteral("select count(*) from %1 where %2 = ?").arg(saving.table, saving.tagColumn),
      {tag});
  return qint64(count.number());
}

// Checks that the first item's stock is the starting stock less what was sold plus what was
// bought. After one sale of 2 and no purchase it must be kStartStock - 2; a sale row saved without
// its stock change leaves kStartStock and is reported. An empty result means no disagreement, and
// only the first one found is told. Relies on serial '1' being kItems[0].
QString stockDisagreement(testsupport::ProgramFolder& folder) {
  const data::Params item = {QString::fromUtf8(kItems[0].group), QString::fromUtf8(kItems[0].name)};
  const double sold =
      folder
          .scalar("select coalesce(sum(qty), 0) from sale where itemgroup = ? and itemname = ?",
                  item)
          .number();
  const double bought =
      folder
          .scalar("select coalesce(sum(qty), 0) from purchase where itemgroup = ? and itemname = ?",
                  item)
          .number();
  const double stock = folder.scalar("select qty from itemmaster where serial_no = '1'").number();
  if (stock != kStartStock - sold + bought)
    return QStringLiteral("stock %1, but %2 sold and %3 bought since %4")
        .arg(stock)
        .arg(sold)
        .arg(bought)
        .arg(kStartStock);
  // Catches a bill saved by half: its lines are in Bill, but no sale has their cname.
  const double lonelyBillLines =
      folder.scalar("select count(*) from Bill where cname not in (select cname from sale)")
          .number();
  if (lonelyBillLines > 0) return QStringLiteral("%1 bill lines are no sale").arg(lonelyBillLines);
  return {};
}

// Closing may only schedule a window's deletion, so the posted deletions are run here, before
// resetProgramEndForTesting() is called.
void closeEveryWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  app::resetProgramEndForTesting();
}

}  // namespace reliability
