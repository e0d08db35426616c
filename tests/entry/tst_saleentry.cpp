// The sale screen and the sale save it shares with the bill screen: the check order, the four
// stock cases with their message boxes in order against the writes, an item the master lacks,
// and saves that fail halfway leaving the file as it was.

#include <QApplication>
#include <QtTest>

#include "data/convert.h"
#include "data/store/items.h"
#include "entry/messages.h"
#include "entry/sale.h"
#include "entry/saleentry.h"
#include "frame/memobox.h"
#include "tests/entry/entrytest.h"

using entrytest::control;
using entrytest::Shop;
using entrytest::typeInto;

namespace {

// What another program sees at a moment of the save, and whether it could save itself then.
struct Seen {
  double stock = -1;
  qint64 sales = -1;
  bool free = false;
};

Seen seenByAnother() {
  data::Connection other;
  other.open(data::screenConnectionText());
  other.setBusyTimeout(0);
  data::Recordset rows;
  rows.openWhole("select qty from itemmaster where serial_no = '1'", other);
  Seen seen;
  seen.stock = rows.field("qty").number();
  rows.openWhole("select count(*) from sale", other);
  seen.sales = qint64(rows.field(0).number());
  try {
    data::Transaction save(other);
    seen.free = true;
  } catch (const data::EngineError&) {
  }
  return seen;
}

}  // namespace

class TestSaleentry : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Shop> shop_;
  entry::Saleentry* screen_ = nullptr;

  QLineEdit* box(const char* name) { return control(screen_, name); }
  QComboBox* combo(const char* name) { return control<QComboBox>(screen_, name); }
  frame::MemoBox* address() { return control<frame::MemoBox>(screen_, "txtcaddress"); }

  void fillSale(const QString& qty, const QString& price = "12.5") {
    typeInto(box("txtcname"), "Meena");
    typeInto(address(), "12 Main Rd");
    QTest::keyClick(address(), Qt::Key_Return);
    QTest::keyClicks(address(), "Town");
    entrytest::pickWithMouse(combo("cmbgroup"), "Paint");
    entrytest::pickWithMouse(combo("cmbitemname"), "Enamel");
    entrytest::pickWithMouse(combo("cmbsize"), "18X12");
    typeInto(box("txtprice"), price);
    typeInto(box("txtqty"), qty);
    QTest::keyClick(box("txtqty"), Qt::Key_Tab);
  }

  QStringList texts() {
    QStringList all{box("txtcname")->text(), address()->text()};
    for (const char* name : {"cmbgroup", "cmbitemname", "cmbsize"})
      all << combo(name)->currentText();
    for (const char* name : {"txtprice", "txtqty", "txttamount"}) all << box(name)->text();
    return all;
  }

 private slots:
  void init() { shop_ = std::make_unique<Shop>(); }
  void cleanup() { shop_.reset(); }

  void opensWithTodayAndTheCustomer() {
    screen_ = shop_->open<entry::Saleentry>();
    QCOMPARE(box("txtdate")->text(), data::todayText());
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtcname"));
  }

  void tabOrder() {
    screen_ = shop_->open<entry::Saleentry>();
    box("txtdate")->setFocus(Qt::TabFocusReason);
    QStringList walked;
    for (int i = 0; i < 12; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      // The text part of a combo box or of the address stands for its box.
      while (focus->objectName().isEmpty()) focus = focus->parentWidget();
      walked << focus->objectName();
    }
    QCOMPARE(walked, QStringList({"txtcname", "txtcaddress", "cmbgroup", "cmbitemname", "cmbsize",
                                  "txtprice", "txtqty", "txttamount", "cmdSubmitEnquiry",
                                  "cmdRefresh", "Command1", "txtdate"}));
  }

  void checkOrder_data() {
    QTest::addColumn<int>("filled");
    QTest::addColumn<QString>("message");
    QTest::newRow("item name") << 0 << entry::msg::kName;
    QTest::newRow("group") << 1 << entry::msg::kAddress;
    QTest::newRow("size") << 2 << entry::msg::kQualification;
    QTest::newRow("price") << 3 << entry::msg::kCourseId;
    QTest::newRow("customer") << 4 << entry::msg::kAge;
    QTest::newRow("total") << 5 << entry::msg::kCounceller;
    QTest::newRow("quantity") << 6 << entry::msg::kQuantity;
  }
  void checkOrder() {
    QFETCH(int, filled);
    QFETCH(QString, message);
    shop_->addItem("1", "Paint", "Enamel", "18X12", 5);
    screen_ = shop_->open<entry::Saleentry>();
    const std::pair<QWidget*, QString> order[] = {
        {combo("cmbitemname"), "Enamel"}, {combo("cmbgroup"), "Paint"}, {combo("cmbsize"), "18X12"},
        {box("txtprice"), "12.5"},        {box("txtcname"), "Meena"},   {box("txttamount"), "50"},
    };
    for (int i = 0; i < filled; ++i) typeInto(order[i].first, order[i].second);
    entrytest::clickSave(screen_);
    QCOMPARE(screen_->status(), message);
    QCOMPARE(shop_->folder().count("sale"), 0);
    QCOMPARE(shop_->stock("1"), 5.0);
    QCOMPARE(shop_->boxes().texts, QStringList());
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("cmdSubmitEnquiry"));
  }

  void onlyTheCustomerMissing() {
    shop_->addItem("1", "Paint", "Enamel", "18X12", 5);
    screen_ = shop_->open<entry::Saleentry>();
    fillSale("4");
    box("txtcname")->clear();
    entrytest::clickSave(screen_);
    QCOMPARE(screen_->status(), QString(entry::msg::kAge));
    QCOMPARE(shop_->folder().count("sale"), 0);
  }

  // What is left must stay above zero. No box waits with the database held: at each box another
  // program could save. "item qty updated" comes once the lowered stock and the sale row are
  // stored together.
  void stockCases_data() {
    QTest::addColumn<double>("stock");
    QTest::addColumn<QString>("sold");
    QTest::addColumn<double>("left");
    QTest::addColumn<bool>("saved");
    QTest::newRow("5 - 4") << 5.0 << "4" << 1.0 << true;
    QTest::newRow("5 - 5") << 5.0 << "5" << 5.0 << false;
    QTest::newRow("5 - 6") << 5.0 << "6" << 5.0 << false;
    QTest::newRow("0 - 0") << 0.0 << "0" << 0.0 << false;
    QTest::newRow("5 - 0") << 5.0 << "0" << 5.0 << true;
    QTest::newRow("5 - -2") << 5.0 << "-2" << 7.0 << true;
  }
  void stockCases() {
    QFETCH(double, stock);
    QFETCH(QString, sold);
    QFETCH(double, left);
    QFETCH(bool, saved);
    shop_->addItem("1", "Paint", "Enamel", "18X12", stock);
    screen_ = shop_->open<entry::Saleentry>();
    fillSale(sold);
    const QStringList typed = texts();
    const QString statusBefore = screen_->status();
    Seen atBox;
    shop_->boxes().onShow = [&](const QString&) { atBox = seenByAnother(); };
    entrytest::clickSave(screen_);

    QCOMPARE(shop_->stock("1"), left);
    QCOMPARE(shop_->folder().count("sale"), saved ? 1 : 0);
    // The stock row is no longer held: another program may change it.
    shop_->folder().exec("update itemmaster set codeno = 'C2' where serial_no = '1'");
    if (saved) {
      QCOMPARE(shop_->boxes().texts, QStringList(entry::msg::kQtyUpdated));
      QCOMPARE(atBox.stock, left);
      QCOMPARE(atBox.sales, 1);
      QVERIFY(atBox.free);
      QCOMPARE(shop_->rows("sale"),
               QStringList(data::todayText() + "|Meena|12 Main Rd\r\nTown|Paint|Enamel|18|12.5|" +
                           sold + "|" + data::plainDecimal(12.5 * sold.toDouble())));
      QCOMPARE(texts(), QStringList({"", "", "", "", "", "", "", ""}));
      QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtcname"));
      QCOMPARE(screen_->status(), QString(entry::msg::kSubmitted));
    } else {
      QCOMPARE(shop_->boxes().texts, QStringList(entry::msg::kNotEnoughStock));
      QCOMPARE(atBox.stock, stock);
      QCOMPARE(atBox.sales, 0);
      QVERIFY(atBox.free);
      QCOMPARE(texts(), typed);
      QCOMPARE(screen_->status(), statusBefore);
    }
  }

  // The save lowers the stock only where the item is still as the sale read it before its
  // boxes: whatever another program changed meanwhile is neither written over nor lost.
  void theStockIsLoweredOnlyAsItWasRead_data() {
    QTest::addColumn<QString>("meanwhile");  // another program's change after the read
    QTest::addColumn<double>("stock");       // the stock stored after the save
    const QString item = " where serial_no = '1'";
    QTest::newRow("nothing changed") << QString() << 3.0;
    QTest::newRow("another column") << "update itemmaster set codeno = 'C9'" + item << 3.0;
    QTest::newRow("the stock") << "update itemmaster set qty = 4" + item << 4.0;
    QTest::newRow("the stock to no value") << "update itemmaster set qty = null" + item << -1.0;
    QTest::newRow("the name") << "update itemmaster set itemname = 'Gloss'" + item << 5.0;
    QTest::newRow("the item removed") << "delete from itemmaster" + item << -1.0;
  }
  void theStockIsLoweredOnlyAsItWasRead() {
    QFETCH(QString, meanwhile);
    QFETCH(double, stock);
    shop_->addItem("1", "Paint", "Enamel", "18X12", 5);
    data::Connection connection;
    connection.open(data::screenConnectionText());
    const data::items::ItemKey item{"Paint", "Enamel", "18X12"};
    const data::items::Stock read = data::items::stockOf(connection, item);
    QVERIFY(read.found);
    QCOMPARE(read.qty(), 5.0);
    if (!meanwhile.isEmpty()) shop_->folder().exec(meanwhile);
    data::Transaction save(connection);
    QCOMPARE(data::items::setStockAsRead(connection, item, read, 3),
             meanwhile.isEmpty() || stock == 3.0);
    save.commit();
    const data::Value stored =
        shop_->folder().scalar("select qty from itemmaster where serial_no = '1'");
    if (stock < 0)
      QVERIFY(stored.isNull());
    else
      QCOMPARE(stored.number(), stock);
  }

  // A stock without a value is read as none, counts as 0, and is lowered from there.
  void aStockWithoutAValue() {
    shop_->addItem("1", "Paint", "Enamel", "18X12", 5);
    shop_->folder().exec("update itemmaster set qty = null");
    data::Connection connection;
    connection.open(data::screenConnectionText());
    const data::items::ItemKey item{"Paint", "Enamel", "18X12"};
    const data::items::Stock read = data::items::stockOf(connection, item);
    QVERIFY(read.found && read.stored.isNull());
    QCOMPARE(read.qty(), 0.0);
    data::Transaction save(connection);
    QVERIFY(data::items::setStockAsRead(connection, item, read, -2));
    save.commit();
    QCOMPARE(shop_->stock("1"), -2.0);
  }

  // A refused sale can be mended and saved on the same screen.
  void aRefusedSaleCanBeSavedWithLess() {
    shop_->addItem("1", "Paint", "Enamel", "18X12", 5);
    screen_ = shop_->open<entry::Saleentry>();
    fillSale("5");
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->stock("1"), 5.0);
    box("txtqty")->clear();
    typeInto(box("txtqty"), "3");
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->boxes().texts,
             QStringList({entry::msg::kNotEnoughStock, entry::msg::kQtyUpdated}));
    QCOMPARE(shop_->stock("1"), 2.0);
    QCOMPARE(shop_->folder().scalar("select qty from sale").number(), 3.0);
  }

  // The item is not in the master: the box, then the sale row; no stock changes.
  void itemNotInTheMaster() {
    shop_->addItem("1", "Paint", "Enamel", "18X12", 5);
    screen_ = shop_->open<entry::Saleentry>();
    fillSale("4");
    combo("cmbsize")->setEditText("18x13");
    Seen atBox;
    shop_->boxes().onShow = [&](const QString&) { atBox = seenByAnother(); };
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->boxes().texts, QStringList(entry::msg::kNotAvailable));
    QCOMPARE(atBox.sales, 0);
    QCOMPARE(shop_->folder().count("sale"), 1);
    QCOMPARE(shop_->folder().scalar("select itemSize from sale").number(), 18.0);
    QCOMPARE(shop_->stock("1"), 5.0);
    QCOMPARE(screen_->status(), QString(entry::msg::kSubmitted));
  }

  void anEmptyAddressIsStoredEmpty() {
    shop_->addItem("1", "Paint", "Enamel", "18X12", 5);
    screen_ = shop_->open<entry::Saleentry>();
    fillSale("1");
    address()->clear();
    entrytest::clickSave(screen_);
    const data::Value stored = shop_->folder().scalar("select caddress from sale");
    QVERIFY(stored.isText());
    QCOMPARE(stored.text(), QString());
  }

  // Writing the sale row fails after the stock was lowered: the stock stays as it was, the user
  // sees the engine's error, the typed texts stay.
  void aFailedSaleRowLeavesTheStock() {
    shop_->addItem("1", "Paint", "Enamel", "18X12", 5);
    shop_->folder().refuseWrites("sale_jammed", "sale", "insert", "the sale book is jammed");
    const QStringList masterBefore = shop_->rows("itemmaster");
    screen_ = shop_->open<entry::Saleentry>();
    fillSale("4");
    const QStringList typed = texts();
    entrytest::clickSave(screen_);
    // "item qty updated" only follows a stored save: the failure is the one box.
    QCOMPARE(shop_->boxes().texts.size(), 1);
    QVERIFY2(shop_->boxes().texts[0].contains("the sale book is jammed"),
             qPrintable(shop_->boxes().texts[0]));
    QCOMPARE(shop_->rows("itemmaster"), masterBefore);
    QCOMPARE(shop_->folder().count("sale"), 0);
    QCOMPARE(texts(), typed);

    shop_->folder().allowWrites("sale_jammed", "sale");
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->stock("1"), 1.0);
    QCOMPARE(shop_->folder().count("sale"), 1);
  }

  void aNumberTooLargeIsRefused() {
    shop_->addItem("1", "Paint", "Enamel", "18X12", 5);
    screen_ = shop_->open<entry::Saleentry>();
    fillSale("4");
    combo("cmbsize")->setEditText("9E999");
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->boxes().texts.size(), 1);
    QVERIFY(shop_->boxes().texts[0].startsWith("Error 6"));
    QCOMPARE(shop_->stock("1"), 5.0);
    QCOMPARE(shop_->folder().count("sale"), 0);
  }

  void refreshEmptiesEverythingButTheLists() {
    shop_->addItem("1", "Paint", "Enamel", "18X12", 5);
    screen_ = shop_->open<entry::Saleentry>();
    fillSale("4");
    screen_->setStatus("left as it was");
    entrytest::clickRefresh(screen_);
    QCOMPARE(texts(), QStringList({"", "", "", "", "", "", "", ""}));
    QCOMPARE(combo("cmbsize")->count(), 1);
    QCOMPARE(box("txtdate")->text(), data::todayText());
    QCOMPARE(screen_->status(), QString("left as it was"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtcname"));
    QCOMPARE(shop_->folder().count("sale"), 0);
  }

  // The save as the bill screen uses it: no "item qty updated", and a write of its own inside
  // the same save, which undoes the whole sale when it fails.
  void theSaveForTheBillScreen_data() {
    QTest::addColumn<bool>("billFails");
    QTest::newRow("bill row written") << false;
    QTest::newRow("bill row fails") << true;
  }
  void theSaveForTheBillScreen() {
    QFETCH(bool, billFails);
    shop_->addItem("1", "Paint", "Enamel", "18X12", 5);
    if (billFails) shop_->folder().refuseWrites("bill_jammed", "Bill", "insert", "no paper");
    data::Connection connection;
    connection.open(data::screenConnectionText());
    const data::ItemLine line{data::todayText(), {"Paint", "Enamel", "18X12"}, 18, 2.5, 4, 10};
    const data::Customer customer{"Meena", ""};
    entry::SaleSaveOptions options;
    options.announceStockUpdate = false;
    options.alsoOnBill = true;
    QStringList shown;
    const auto show = [&shown](const QString& text) { shown << text; };
    if (billFails) {
      QVERIFY_THROWS_EXCEPTION(data::EngineError,
                               entry::saveSale(connection, line, customer, show, options));
    } else {
      QCOMPARE(entry::saveSale(connection, line, customer, show, options),
               entry::SaleResult::Saved);
    }
    QCOMPARE(shown, QStringList());
    QCOMPARE(shop_->boxes().texts, QStringList());
    QCOMPARE(shop_->stock("1"), billFails ? 5.0 : 1.0);
    QCOMPARE(shop_->folder().count("sale"), billFails ? 0 : 1);
    QCOMPARE(shop_->folder().count("Bill"), billFails ? 0 : 1);
    QCOMPARE(shop_->rows("Bill"), shop_->rows("sale"));
  }
};

QTEST_MAIN(TestSaleentry)
#include "tst_saleentry.moc"
