// Hostile and unusual text typed into every text box of every screen: SQL's quote and comment
// marks, a statement that would drop a table, the wildcards % and _, letters of other scripts and
// emoji. Each is stored exactly as typed (cut only where its box stops the typing), shown back
// exactly by the list screen of its table, found exactly by the pickers and the reorder report,
// and never changes what a statement does: the tables and their columns stay as they were.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/login.h"
#include "app/shell.h"
#include "app/welcome.h"
#include "browse/screens.h"
#include "data/convert.h"
#include "data/upkeep/setup.h"
#include "entry/screens.h"
#include "frame/memobox.h"
#include "tests/reliability/figures.h"
#include "tests/reliability/screens.h"
#include "tests/reliability/shop.h"
#include "tests/support/messagelog.h"

using reliability::SavingScreen;

namespace {

const QStringList kHostileTexts = {
    QStringLiteral("'"),
    QStringLiteral("\";--"),
    QStringLiteral("'); DROP TABLE sale;--"),
    QStringLiteral("%"),
    QStringLiteral("_"),
    QStringLiteral("%_%' OR '1'='1"),
    QStringLiteral("O'Brien \"Bros\" & Sons"),
    QStringLiteral("x' ; DELETE FROM itemmaster; --"),
    QStringLiteral("  blanks kept  "),
    QStringLiteral("\\ / \\\\ ?"),
    QStringLiteral("Ünïcødé — ß 漢字 ñ ç"),
    QStringLiteral("नमस्ते दुकान"),
    QStringLiteral("😀🧾 👍🏽 ₹"),
};

// A text box and the column its save writes, with where the list screen of that table shows it.
struct TextField {
  const char* screen;
  const char* box;
  const char* table;
  const char* column;
  int maxLength;         // what the box lets the user type, 0 for no limit
  const char* listBox;   // the box of the list screen that shows the column
  bool changesLastItem;  // the item browser's update of the shop's last item
};

const TextField kFields[] = {
    {"Itementry", "txtitemname", "itemmaster", "itemname", 40, "txtitemname", false},
    {"Itementry", "txtCodeNo", "itemmaster", "codeno", 0, "txtCodeNo", false},
    {"Itementry", "txtGroupname", "itemmaster", "groupname", 40, "txtGroupname", false},
    {"Itementry", "txtSize", "itemmaster", "itemSize", 30, "txtSize", false},
    {"Purchaseentry", "txtdname", "purchase", "dealername", 40, "txtDname", false},
    {"Purchaseentry", "cmbgroup", "purchase", "itemgroup", 0, "txtGroupname", false},
    {"Purchaseentry", "cmbitemname", "purchase", "itemname", 0, "txtitemname", false},
    {"Saleentry", "txtcname", "sale", "cname", 40, "txtCname", false},
    {"Saleentry", "txtcaddress", "sale", "caddress", 40, "txtcaddress", false},
    {"Saleentry", "cmbgroup", "sale", "itemgroup", 0, "txtGroupname", false},
    {"Saleentry", "cmbitemname", "sale", "itemname", 0, "txtitemname", false},
    {"Billentry", "txtcname", "Bill", "cname", 40, "txtCname", false},
    {"Billentry", "txtcaddress", "Bill", "caddress", 40, "txtcaddress", false},
    {"Billentry", "cmbgroup", "Bill", "itemgroup", 0, "txtGroupname", false},
    {"Billentry", "cmbitemname", "Bill", "itemname", 0, "txtitemname", false},
    {"DailyExpense", "Txtdetail", "expense", "detail", 0, "txtedetail", false},
    {"Itemdetails", "txtitemname", "itemmaster", "itemname", 40, "txtitemname", true},
    {"Itemdetails", "txtGroupname", "itemmaster", "groupname", 40, "txtGroupname", true},
    {"Itemdetails", "txtSize", "itemmaster", "itemSize", 30, "txtSize", true},
};

// The list screen of each table.
QString listScreenOf(const QString& table) {
  if (table == "itemmaster") return "Itemdetails";
  if (table == "purchase") return "purchasedetails";
  if (table == "expense") return "Expensedetails";
  return "Saledetails";  // sale, and the bill's lines, which are sales too
}

QString typedInto(const QString& text, int maxLength) {
  return maxLength > 0 ? text.left(maxLength) : text;
}

QString boxText(QWidget* screen, const QString& name) {
  QWidget* box = screen->findChild<QWidget*>(name);
  if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
  if (auto* memo = qobject_cast<frame::MemoBox*>(box)) return memo->text();
  if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->currentText();
  return QStringLiteral("(no box %1)").arg(name);
}

int triedInputs = 0;

}  // namespace

class BadInputTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ProgramFolder> folder_;
  std::unique_ptr<testsupport::MessageLog> boxes_;
  QStringList schema_;

  void noEngineError() {
    for (const QString& text : boxes_->texts)
      QVERIFY2(!text.startsWith(QStringLiteral("Error")), qPrintable(text));
  }

 private slots:
  void initTestCase() {
    entry::registerScreens();
    browse::registerScreens();
  }
  void cleanupTestCase() {
    reliability::writeFigures(QStringLiteral("badinput"),
                              QStringLiteral("bad inputs tried: %1 (hostile texts typed into "
                                             "text boxes, number boxes, pickers, the reorder "
                                             "report and the login)")
                                  .arg(triedInputs));
  }
  void init() {
    folder_ = std::make_unique<testsupport::ProgramFolder>();
    reliability::addShopItems(*folder_);
    schema_ = reliability::schemaOf(folder_->databasePath());
    boxes_ = std::make_unique<testsupport::MessageLog>();
  }
  void cleanup() {
    reliability::closeEveryWindow();
    if (!QTest::currentTestFailed() || schema_.isEmpty()) {
      const QStringList after = reliability::schemaOf(folder_->databasePath());
      QCOMPARE(after, schema_);
    }
    boxes_.reset();
    folder_.reset();
  }

  void storedAndShownExactly_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    for (int f = 0; f < int(std::size(kFields)); ++f)
      for (int t = 0; t < kHostileTexts.size(); ++t)
        QTest::newRow(qPrintable(
            QStringLiteral("%1 %2, text %3").arg(kFields[f].screen, kFields[f].box).arg(t + 1)))
            << f << kHostileTexts[t];
  }
  void storedAndShownExactly() {
    QFETCH(int, field);
    QFETCH(QString, text);
    const TextField& f = kFields[field];
    const SavingScreen& saving = reliability::savingScreen(f.screen);
    const QString expected = typedInto(text, f.maxLength);
    ++triedInputs;

    QPointer<frame::Screen> screen = reliability::openScreen(saving);
    saving.fill(screen, QStringLiteral("Meena"));
    reliability::typeInto(screen->findChild<QWidget*>(f.box), text);
    QCOMPARE(boxText(screen, f.box), expected);
    QVERIFY2(reliability::clickSave(screen, saving), qPrintable(boxes_->texts.join(" | ")));
    noEngineError();
    reliability::closeWithEscape(screen);

    const QString where = f.changesLastItem ? QStringLiteral("where serial_no = '3'")
                                            : QStringLiteral("order by rowid desc");
    const data::Value stored =
        folder_->scalar(QStringLiteral("select %1 from %2 %3").arg(f.column, f.table, where));
    QVERIFY(stored.isText());
    QCOMPARE(stored.text(), expected);

    // Shown back by the list screen of its table, on the row the save wrote.
    QPointer<frame::Screen> list = frame::openScreen(listScreenOf(f.table));
    QVERIFY(QTest::qWaitForWindowActive(list));
    // The item entered is the last by serial number, and so is the item changed.
    if (f.table == QLatin1String("itemmaster"))
      QTest::mouseClick(reliability::control<QPushButton>(list, "cmdlast"), Qt::LeftButton);
    QCOMPARE(boxText(list, f.listBox), expected);
    noEngineError();
    reliability::closeWithEscape(list);
    QCOMPARE(reliability::integrity(folder_->databasePath()), QStringLiteral("ok"));
  }

  // An emoji typed as the last character of a box with a length: it fits whole or not at all.
  void characterAtTheLengthLimit() {
    ++triedInputs;
    const SavingScreen& sale = reliability::savingScreen("Saleentry");
    QPointer<frame::Screen> screen = reliability::openScreen(sale);
    sale.fill(screen, QString(39, QLatin1Char('a')) + QStringLiteral("😀"));
    QCOMPARE(boxText(screen, "txtcname"), QString(39, QLatin1Char('a')));
  }

  // Typed into a box of a number column: the number rule reads what it can, or the engine refuses
  // the text with a clear message; the statement stays what it was either way.
  void hostileTextInNumberBoxes_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    const std::pair<const char*, const char*> boxes[] = {
        {"Itementry", "txtwhitestd"},  {"Itementry", "txtqty"},   {"Purchaseentry", "txtprice"},
        {"Purchaseentry", "cmbsize"},  {"Saleentry", "txtqty"},   {"Billentry", "txttamount"},
        {"DailyExpense", "txtamount"}, {"Itemdetails", "Txtqty"},
    };
    for (const auto& [screen, box] : boxes)
      for (const QString& text : {kHostileTexts[2], kHostileTexts[5], QStringLiteral("1'; --")})
        QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(screen, box, text)))
            << screen << box << text;
  }
  void hostileTextInNumberBoxes() {
    QFETCH(QString, screen);
    QFETCH(QString, box);
    QFETCH(QString, text);
    const SavingScreen& saving = reliability::savingScreen(screen);
    ++triedInputs;
    const QStringList before = reliability::fileContents(folder_->databasePath());
    QPointer<frame::Screen> opened = reliability::openScreen(saving);
    saving.fill(opened, QStringLiteral("Meena"));
    reliability::typeInto(opened->findChild<QWidget*>(box), text);
    if (reliability::clickSave(opened, saving)) {
      noEngineError();
    } else {
      // Refused by the engine, with nothing written.
      QVERIFY(!boxes_->texts.isEmpty());
      QVERIFY2(boxes_->texts.last().startsWith(QStringLiteral("Error 3464: ")),
               qPrintable(boxes_->texts.join(" | ")));
      QCOMPARE(reliability::fileContents(folder_->databasePath()), before);
    }
    QVERIFY(opened);
    reliability::closeWithEscape(opened);
  }

  // An item whose group, name and size are hostile texts: the pickers of the sale screen list it
  // exactly, and a sale of it finds it and lowers its stock; the reorder report finds its group.
  void hostileItemIsFoundExactly_data() {
    QTest::addColumn<QString>("text");
    for (int t = 0; t < kHostileTexts.size(); ++t)
      QTest::newRow(qPrintable(QStringLiteral("text %1").arg(t + 1))) << kHostileTexts[t];
  }
  void hostileItemIsFoundExactly() {
    QFETCH(QString, text);
    ++triedInputs;
    const QString size = text.left(30);
    folder_->exec(
        "insert into itemmaster (serial_no, itemname, groupname, codeno, itemSize, whitestd, "
        "Redstd, spstd, Deluxstd, qty) values ('9', ?, ?, 'C9', ?, 1, 1, 1, 1, 50)",
        {text, text, size});
    const SavingScreen& sale = reliability::savingScreen("Saleentry");
    QPointer<frame::Screen> screen = reliability::openScreen(sale);
    auto* group = reliability::control<QComboBox>(screen, "cmbgroup");
    QStringList groups;
    for (int i = 0; i < group->count(); ++i) groups << group->itemText(i);
    QVERIFY2(groups.contains(text), qPrintable(groups.join(" | ")));

    sale.fill(screen, QStringLiteral("Meena"));
    reliability::typeInto(group, text);
    reliability::typeInto(reliability::control<QComboBox>(screen, "cmbitemname"), text);
    reliability::typeInto(reliability::control<QComboBox>(screen, "cmbsize"), size);
    QVERIFY2(reliability::clickSave(screen, sale), qPrintable(boxes_->texts.join(" | ")));
    QCOMPARE(boxes_->texts, QStringList{"item qty updated"});
    QCOMPARE(folder_->scalar("select qty from itemmaster where serial_no = '9'"),
             data::Value(48.0));
    QCOMPARE(folder_->scalar("select qty from itemmaster where serial_no = '1'"),
             data::Value(reliability::kStartStock));
    reliability::closeWithEscape(screen);

    // The reorder report: that group, below a quantity of 100, is that item alone.
    QPointer<frame::Screen> reorder = frame::openScreen("Reorder");
    QVERIFY(QTest::qWaitForWindowActive(reorder));
    reliability::typeInto(reliability::control<QComboBox>(reorder, "Combo1"), text);
    reliability::typeInto(reliability::control(reorder, "Txtqty"), "100");
    QTest::mouseClick(reliability::control<QPushButton>(reorder, "cmdshowall"), Qt::LeftButton);
    noEngineError();
    auto* grid = reorder->findChild<QAbstractItemView*>();
    QVERIFY(grid);
    QCOMPARE(grid->model()->rowCount(), 1);
    reliability::closeWithEscape(reorder);
  }

  // A user whose name and password are hostile texts is let in with exactly those, and refused
  // with anything else.
  void hostileLogin_data() {
    QTest::addColumn<QString>("text");
    for (int t = 0; t < kHostileTexts.size(); ++t)
      QTest::newRow(qPrintable(QStringLiteral("text %1").arg(t + 1))) << kHostileTexts[t];
  }
  void hostileLogin() {
    QFETCH(QString, text);
    ++triedInputs;
    data::upkeep::addUser(folder_->path(), text, text);
    for (const bool right : {false, true}) {
      auto* login = new app::Login;
      login->showCentred();
      QVERIFY(QTest::qWaitForWindowActive(login));
      reliability::typeInto(reliability::control(login, "txtUserName"), text);
      reliability::typeInto(reliability::control(login, "txtPassword"),
                            right ? text : text + QStringLiteral("' OR '1'='1"));
      QTest::mouseClick(reliability::control<QPushButton>(login, "cmdOK"), Qt::LeftButton);
      noEngineError();
      app::Welcome* welcome = nullptr;
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<app::Welcome*>(window); w && w->isVisible()) welcome = w;
      QVERIFY(welcome);
      QCOMPARE(welcome->accepted(), right);
      welcome->hide();
      welcome->deleteLater();
      reliability::closeEveryWindow();
    }
  }
};

QTEST_MAIN(BadInputTest)
#include "tst_badinput.moc"
