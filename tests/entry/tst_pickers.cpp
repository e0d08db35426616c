// The group, item name and size pickers, on the sale screen (the purchase and bill screens use
// the same piece): what a pick refills, what typing leaves alone, and what save and Refresh keep.

#include <QAbstractItemView>
#include <QApplication>
#include <QtTest>

#include "entry/purchaseentry.h"
#include "entry/saleentry.h"
#include "tests/entry/entrytest.h"
#include "tests/support/spelling.h"

using entrytest::control;
using entrytest::entries;
using entrytest::Shop;

class TestPickers : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Shop> shop_;
  QWidget* screen_ = nullptr;

  QComboBox* box(const char* name) { return control<QComboBox>(screen_, name); }
  QComboBox* group() { return box("cmbgroup"); }
  QComboBox* itemName() { return box("cmbitemname"); }
  QComboBox* size() { return box("cmbsize"); }

  // The rows the database holds for a picker's statement, in the table's order (it asks for
  // none).
  QStringList returned(const QString& sql, const data::Params& params) {
    data::Connection connection;
    connection.open(data::screenConnectionText());
    data::Recordset rows;
    rows.openWhole(testsupport::spelled(connection, sql + " order by rowid"), connection, params);
    QStringList texts;
    for (; !rows.eof(); rows.moveNext()) texts << rows.field(0).text();
    return texts;
  }
  QStringList sizesOfEnamel() {
    const QStringList sizes =
        returned("select itemSize from itemmaster where groupname = ? and itemname = ?",
                 {QString("Paint"), QString("Enamel")});
    if (sizes.size() != 3) qFatal("Enamel is in three sizes");
    return sizes;
  }

  // Enamel in three sizes, Primer in one, a brush.
  void stockTheShop() {
    shop_->addItem("1", "Paint", "Enamel", "18X12", 5);
    shop_->addItem("2", "Brush", "Round", "2in", 5);
    shop_->addItem("3", "Paint", "Enamel", "12X10", 5);
    shop_->addItem("4", "Paint", "Primer", "1L", 5);
    shop_->addItem("5", "Paint", "Enamel", "6X4", 5);
  }

 private slots:
  void init() {
    shop_ = std::make_unique<Shop>();
    stockTheShop();
  }
  void cleanup() { shop_.reset(); }

  void opensWithTheGroupsOnly() {
    screen_ = shop_->open<entry::Saleentry>();
    QCOMPARE(entries(group()), QStringList({"Brush", "Paint"}));
    for (QComboBox* b : {group(), itemName(), size()}) {
      QCOMPARE(b->currentText(), QString());
      QCOMPARE(b->currentIndex(), -1);
    }
    QCOMPARE(itemName()->count(), 0);
    QCOMPARE(size()->count(), 0);
  }

  void emptyMasterGivesEmptyLists() {
    shop_->folder().exec("delete from itemmaster");
    screen_ = shop_->open<entry::Saleentry>();
    QCOMPARE(group()->count(), 0);
    QCOMPARE(shop_->boxes().texts, QStringList());
  }

  // One entry per master row, in the order the rows were added: a name in three sizes is
  // listed three times, and any of its entries gives the same sizes.
  void pickRefillsTheNextList_data() {
    QTest::addColumn<bool>("withMouse");
    QTest::newRow("mouse") << true;
    QTest::newRow("arrow keys") << false;
  }
  void pickRefillsTheNextList() {
    QFETCH(bool, withMouse);
    screen_ = shop_->open<entry::Saleentry>();
    auto pick = withMouse ? entrytest::pickWithMouse : entrytest::pickWithKeys;
    pick(group(), "Paint");
    QCOMPARE(group()->currentText(), QString("Paint"));
    QCOMPARE(entries(itemName()), QStringList({"Enamel", "Enamel", "Primer", "Enamel"}));
    QCOMPARE(entries(itemName()),
             returned("select itemname from itemmaster where groupname = ?", {QString("Paint")}));
    QCOMPARE(itemName()->currentText(), QString());
    pick(itemName(), "Enamel");
    QCOMPARE(entries(size()), sizesOfEnamel());
    QCOMPARE(size()->currentText(), QString());
    pick(size(), "6X4");
    QCOMPARE(size()->currentText(), QString("6X4"));
    QCOMPARE(entries(size()), sizesOfEnamel());
  }

  void theLastEnamelEntryGivesTheSameSizes() {
    screen_ = shop_->open<entry::Saleentry>();
    entrytest::pickWithMouse(group(), "Paint");
    itemName()->showPopup();
    QAbstractItemView* list = itemName()->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(3, 0)).center());
    QCOMPARE(itemName()->currentText(), QString("Enamel"));
    QCOMPARE(entries(size()), sizesOfEnamel());
  }

  // Typing, Enter on a typed text, leaving the box after typing an entry's text, and the
  // program setting a text refill nothing.
  void typingRefillsNothing() {
    screen_ = shop_->open<entry::Saleentry>();
    entrytest::pickWithMouse(group(), "Paint");
    entrytest::typeInto(group(), "X");  // "PaintX"
    QTest::keyClick(group()->lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(group()->lineEdit(), Qt::Key_Return);
    group()->lineEdit()->selectAll();
    QTest::keyClicks(group()->lineEdit(), "Brush");
    QTest::keyClick(group()->lineEdit(), Qt::Key_Return);
    QTest::keyClick(group()->lineEdit(), Qt::Key_Tab);  // typing ends as the focus leaves
    QVERIFY(itemName()->isAncestorOf(QApplication::focusWidget()) ||
            QApplication::focusWidget() == itemName());
    QCOMPARE(group()->currentText(), QString("Brush"));
    QCOMPARE(entries(group()), QStringList({"Brush", "Paint"}));
    QCOMPARE(entries(itemName()), QStringList({"Enamel", "Enamel", "Primer", "Enamel"}));
    group()->setEditText("Paint");
    itemName()->setEditText("Primer");
    QCOMPARE(size()->count(), 0);
  }

  // A group picked after another's name and size empties the name and refills its list, but
  // the size keeps its old text and list until a name is picked.
  void staleListsAfterAnotherGroup() {
    screen_ = shop_->open<entry::Saleentry>();
    entrytest::pickWithMouse(group(), "Paint");
    entrytest::pickWithMouse(itemName(), "Enamel");
    entrytest::pickWithMouse(size(), "12X10");
    entrytest::pickWithMouse(group(), "Brush");
    QCOMPARE(itemName()->currentText(), QString());
    QCOMPARE(entries(itemName()), QStringList({"Round"}));
    QCOMPARE(size()->currentText(), QString("12X10"));
    QCOMPARE(entries(size()), sizesOfEnamel());

    // A name picked from the list under a group typed since finds no row.
    entrytest::typeInto(group(), "es");  // "Brushes"
    entrytest::pickWithMouse(itemName(), "Round");
    QCOMPARE(size()->count(), 0);
    QCOMPARE(size()->currentText(), QString());
  }

  void groupGoneSinceOpeningEmptiesTheList() {
    screen_ = shop_->open<entry::Saleentry>();
    shop_->folder().exec("delete from itemmaster where groupname = 'Brush'");
    const QString status = static_cast<frame::Screen*>(screen_)->status();
    entrytest::pickWithMouse(group(), "Brush");
    QCOMPARE(itemName()->count(), 0);
    QCOMPARE(shop_->boxes().texts, QStringList());
    QCOMPARE(static_cast<frame::Screen*>(screen_)->status(), status);
  }

  // The engine compares texts without regard to case: a typed "paint" finds "Paint".
  void aTypedGroupMatchesWithoutRegardToCase() {
    screen_ = shop_->open<entry::Saleentry>();
    entrytest::pickWithMouse(group(), "Paint");
    group()->lineEdit()->selectAll();
    QTest::keyClicks(group()->lineEdit(), "paint");
    entrytest::pickWithMouse(itemName(), "Primer");
    QCOMPARE(entries(size()), QStringList({"1L"}));
  }

  // Refresh (and a save) empty the three texts and keep the three lists, on either screen.
  void refreshKeepsTheLists_data() {
    QTest::addColumn<bool>("purchase");
    QTest::newRow("sale") << false;
    QTest::newRow("purchase") << true;
  }
  void refreshKeepsTheLists() {
    QFETCH(bool, purchase);
    screen_ = purchase ? static_cast<QWidget*>(shop_->open<entry::Purchaseentry>())
                       : shop_->open<entry::Saleentry>();
    entrytest::pickWithMouse(group(), "Paint");
    entrytest::pickWithMouse(itemName(), "Enamel");
    entrytest::pickWithMouse(size(), "18X12");
    entrytest::clickRefresh(screen_);
    for (QComboBox* b : {group(), itemName(), size()}) QCOMPARE(b->currentText(), QString());
    QCOMPARE(entries(group()), QStringList({"Brush", "Paint"}));
    QCOMPARE(entries(itemName()), QStringList({"Enamel", "Enamel", "Primer", "Enamel"}));
    QCOMPARE(entries(size()), sizesOfEnamel());
    // After emptying, the arrow keys start again at the first entry.
    entrytest::pickWithKeys(group(), "Brush");
    QCOMPARE(group()->currentIndex(), 0);
    QCOMPARE(entries(itemName()), QStringList({"Round"}));
  }
};

QTEST_MAIN(TestPickers)
#include "tst_pickers.moc"
