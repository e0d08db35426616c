// The purchase screen: its check order, the purchase row and the stock it raises as one save,
// the total on entering the total box, and a save that fails halfway leaving nothing behind.

#include <QApplication>
#include <QtTest>

#include "data/convert.h"
#include "entry/messages.h"
#include "entry/purchaseentry.h"
#include "tests/entry/entrytest.h"

using entrytest::control;
using entrytest::Shop;
using entrytest::typeInto;

// Each test starts from two sizes of one item, with stocks of 5 and 7, and makes a purchase
// through the widgets. It then looks at both sides of the save, the row in purchase and the
// quantity in itemmaster, which must change together or not at all. The second size is there to
// show that stock is raised for the matching item alone.
class TestPurchaseentry : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Shop> shop_;
  // Set by each test when it opens the screen; box and combo look up their widgets in it, so
  // neither may be called before that.
  entry::Purchaseentry* screen_ = nullptr;

  QLineEdit* box(const char* name) { return control(screen_, name); }
  QComboBox* combo(const char* name) { return control<QComboBox>(screen_, name); }

  // Fills a purchase of Paint / Enamel / 18X12 as a user does: picks, then typing, then Tab from
  // the quantity into the total, which computes it.
  void fillPurchase(const QString& qty, const QString& price = "12.5") {
    typeInto(box("txtdname"), "Ravi Traders");
    // Group, name and size have to be picked in this order, because a pick fills the list that the
    // next one chooses from.
    entrytest::pickWithMouse(combo("cmbgroup"), "Paint");
    entrytest::pickWithMouse(combo("cmbitemname"), "Enamel");
    entrytest::pickWithMouse(combo("cmbsize"), "18X12");
    typeInto(box("txtprice"), price);
    typeInto(box("txtqty"), qty);
    // Leaving the quantity by Tab enters the total box, and that entry does the sum. Without it
    // the total stays empty and the save is refused.
    QTest::keyClick(box("txtqty"), Qt::Key_Tab);
  }

 private slots:
  void init() {
    shop_ = std::make_unique<Shop>();
    shop_->addItem("1", "Paint", "Enamel", "18X12", 5);
    shop_->addItem("2", "Paint", "Enamel", "12X10", 7);
  }
  void cleanup() { shop_.reset(); }

  void opensWithTodayAndTheDealer() {
    screen_ = shop_->open<entry::Purchaseentry>();
    QCOMPARE(box("txtdate")->text(), data::todayText());
    QVERIFY(box("txtdate")->isReadOnly());
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtdname"));
    // The dealer box has no hint, so the status line is still empty although the box has the
    // focus.
    QCOMPARE(screen_->status(), QString());
  }

  void tabOrder() {
    screen_ = shop_->open<entry::Purchaseentry>();
    box("txtdate")->setFocus(Qt::TabFocusReason);
    QStringList walked;
    // Eleven steps lead through all the stops and back to the date, where the walk began.
    for (int i = 0; i < 11; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      // Inside an editable combo box the focus may be on its inner line edit. The name is then
      // taken from the parent, so that the combo box itself is listed.
      walked << (qobject_cast<QComboBox*>(focus->parentWidget()) ? focus->parentWidget() : focus)
                    ->objectName();
    }
    QCOMPARE(walked,
             QStringList({"txtdname", "cmbgroup", "cmbitemname", "cmbsize", "txtprice", "txtqty",
                          "txttamount", "cmdSubmitEnquiry", "cmdRefresh", "Command1", "txtdate"}));
  }

  // Each required field in turn is the first empty one: earlier ones filled, later ones empty.
  void checkOrder_data() {
    // The number of fields filled from the start of the order in checkOrder. With 3, name, group
    // and size are filled, and the missing price gives kCourseId.
    QTest::addColumn<int>("filled");
    QTest::addColumn<QString>("message");
    QTest::newRow("item name") << 0 << entry::msg::kName;
    QTest::newRow("group") << 1 << entry::msg::kAddress;
    QTest::newRow("size") << 2 << entry::msg::kQualification;
    QTest::newRow("price") << 3 << entry::msg::kCourseId;
    QTest::newRow("dealer") << 4 << entry::msg::kAge;
    QTest::newRow("total never entered") << 5 << entry::msg::kCounceller;
    QTest::newRow("quantity") << 6 << entry::msg::kQuantity;
  }
  void checkOrder() {
    QFETCH(int, filled);
    QFETCH(QString, message);
    screen_ = shop_->open<entry::Purchaseentry>();
    // Listed in the order the save checks them, which is not the order on the screen: the item
    // name comes before the group, and the dealer only after the price. The quantity is left out,
    // as it is the last to be checked.
    const std::pair<QWidget*, QString> order[] = {
        {combo("cmbitemname"), "Enamel"}, {combo("cmbgroup"), "Paint"}, {combo("cmbsize"), "18X12"},
        {box("txtprice"), "12.5"},        {box("txtdname"), "Ravi"},    {box("txttamount"), "50"},
    };
    for (int i = 0; i < filled; ++i) typeInto(order[i].first, order[i].second);
    entrytest::clickSave(screen_);
    QCOMPARE(screen_->status(), message);
    QCOMPARE(shop_->folder().count("purchase"), 0);
    QCOMPARE(shop_->stock("1"), 5.0);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("cmdSubmitEnquiry"));
    if (filled > 0) QCOMPARE(combo("cmbitemname")->currentText(), QString("Enamel"));
  }

  // Blanks fill a field: a dealer of one blank is recorded as one blank.
  void blanksPass() {
    screen_ = shop_->open<entry::Purchaseentry>();
    fillPurchase("10");
    // Set directly, replacing the dealer that fillPurchase typed; typing would have added the
    // blank to the name.
    box("txtdname")->setText(" ");
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->folder().scalar("select dealername from purchase").text(), QString(" "));
  }

  // 10 bought onto a stock of 5: the purchase row, then the stock 15, then the box.
  void purchaseRaisesTheStock() {
    screen_ = shop_->open<entry::Purchaseentry>();
    fillPurchase("10");
    QCOMPARE(box("txttamount")->text(), QString("125"));
    // The -1 cannot come from the database, so it would show that no box appeared.
    double stockAtBox = -1;
    qint64 rowsAtBox = -1;
    // Runs while the box is being shown and reads the database at that moment, so it proves that
    // the row and the new stock were both stored before the user is told. It refers to local
    // variables and must not be called after this test returns.
    shop_->boxes().onShow = [&](const QString&) {
      stockAtBox = shop_->stock("1");
      rowsAtBox = shop_->folder().count("purchase");
    };
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->boxes().texts, QStringList(entry::msg::kQtyUpdated));
    QCOMPARE(stockAtBox, 15.0);
    QCOMPARE(rowsAtBox, 1);
    QCOMPARE(shop_->stock("1"), 15.0);
    QCOMPARE(shop_->stock("2"), 7.0);
    // The size picked was 18X12, but the purchase row holds the number read from its start, 18.
    // The match with the item master still uses the whole text.
    QCOMPARE(shop_->rows("purchase"),
             QStringList(data::todayText() + "|Ravi Traders|Paint|Enamel|18|12.5|10|125"));

    for (const char* name : {"txtdname", "txtprice", "txtqty", "txttamount"})
      QCOMPARE(box(name)->text(), QString());
    for (const char* name : {"cmbgroup", "cmbitemname", "cmbsize"})
      QCOMPARE(combo(name)->currentText(), QString());
    // A save empties the texts but leaves the lists, so both sizes can still be chosen.
    QCOMPARE(combo("cmbsize")->count(), 2);
    QCOMPARE(box("txtdate")->text(), data::todayText());
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtdname"));
    QCOMPARE(screen_->status(), QString(entry::msg::kSubmitted));
  }

  void quantityByTheNumberRule_data() {
    QTest::addColumn<QString>("qty");
    QTest::addColumn<double>("stock");
    // Reading stops at the first letter: 5 is bought and the stock goes from 5 to 10.
    QTest::newRow("5 pcs") << "5 pcs" << 10.0;
    // The blank between the digits is skipped, so this reads as 56 and the stock becomes 5 + 56 =
    // 61.
    QTest::newRow("5 6") << "5 6" << 61.0;
    // A text that starts with no number counts as 0. The purchase is still recorded, and the stock
    // stays at 5.
    QTest::newRow("letters") << "abc" << 5.0;
    QTest::newRow("negative") << "-2" << 3.0;
  }
  void quantityByTheNumberRule() {
    QFETCH(QString, qty);
    QFETCH(double, stock);
    screen_ = shop_->open<entry::Purchaseentry>();
    fillPurchase(qty);
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->stock("1"), stock);
    // The stock began at 5, so the difference is the quantity bought. The purchase row and the
    // stock must have read the text in the same way.
    QCOMPARE(shop_->folder().scalar("select qty from purchase").number(), stock - 5);
  }

  // An item the master lacks: the purchase is recorded, no stock changes.
  void itemNotInTheMaster() {
    screen_ = shop_->open<entry::Purchaseentry>();
    fillPurchase("10");
    // Sets the text without a pick, so the size list and the chosen size stay as they were.
    combo("cmbitemname")->setEditText("Primer");
    qint64 rowsAtBox = -1;
    shop_->boxes().onShow = [&](const QString&) { rowsAtBox = shop_->folder().count("purchase"); };
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->boxes().texts, QStringList(entry::msg::kNotAvailable));
    QCOMPARE(rowsAtBox, 1);
    QCOMPARE(shop_->folder().scalar("select itemname from purchase").text(), QString("Primer"));
    QCOMPARE(shop_->stock("1"), 5.0);
    QCOMPARE(shop_->stock("2"), 7.0);
    QCOMPARE(screen_->status(), QString(entry::msg::kSubmitted));
  }

  // The size is compared as text: 18 is not 18X12, though both read as the number 18.
  void sizeIsComparedAsText() {
    screen_ = shop_->open<entry::Purchaseentry>();
    fillPurchase("10");
    combo("cmbsize")->setEditText("18");
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->boxes().texts, QStringList(entry::msg::kNotAvailable));
    QCOMPARE(shop_->stock("1"), 5.0);
    // The purchase row gets the same 18 that 18X12 would have given, so the row alone does not
    // tell which size was meant.
    QCOMPARE(shop_->folder().scalar("select itemSize from purchase").number(), 18.0);
  }

  void onlyTheFirstMatchingRowChanges() {
    // A second row with the same group, name and size, so that the save finds two matches.
    shop_->addItem("3", "Paint", "Enamel", "18X12", 9);
    screen_ = shop_->open<entry::Purchaseentry>();
    fillPurchase("10");
    entrytest::clickSave(screen_);
    // 5 and 9 in stock plus the 10 bought make 24; raising both rows would give 34.
    QCOMPARE(shop_->stock("1") + shop_->stock("3"), 24.0);
    // Which of the two rows comes first is left open. It is enough that one of them kept its old
    // stock.
    QVERIFY(shop_->stock("1") == 5.0 || shop_->stock("3") == 9.0);
  }

  // The total is computed at each entry into its box and replaces what it held; what the user
  // types after entering is kept and saved. It is not cut to the six typed characters.
  void totalOnEntry_data() {
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("qty");
    QTest::addColumn<QString>("total");
    QTest::newRow("12.5 x 4") << "12.5"
                              << "4"
                              << "50";
    QTest::newRow("empty price") << ""
                                 << "4"
                                 << "0";
    QTest::newRow("letters") << "abc"
                             << "4"
                             << "0";
    QTest::newRow("2.5 x 5") << "2.5"
                             << "5"
                             << "12.5";
    // The product has twelve digits and is shown in full, although the box takes no more than six
    // typed characters.
    QTest::newRow("longer than six") << "999999"
                                     << "999999"
                                     << "999998000001";
  }
  void totalOnEntry() {
    QFETCH(QString, price);
    QFETCH(QString, qty);
    QFETCH(QString, total);
    screen_ = shop_->open<entry::Purchaseentry>();
    typeInto(box("txtprice"), price);
    typeInto(box("txtqty"), qty);
    // The Tab moves the focus into the total box, which sets off the sum; typing price and
    // quantity does not.
    QTest::keyClick(box("txtqty"), Qt::Key_Tab);
    QCOMPARE(box("txttamount")->text(), total);
  }

  void totalEditedAfterEntryIsSaved() {
    screen_ = shop_->open<entry::Purchaseentry>();
    fillPurchase("4");
    QCOMPARE(box("txttamount")->text(), QString("50"));
    // With the text selected, the first key replaces the computed 50 instead of adding to it.
    box("txttamount")->selectAll();
    QTest::keyClicks(box("txttamount"), "45.5000001");  // more than six typed: cut to six
    QCOMPARE(box("txttamount")->text(), QString("45.500"));
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->folder().scalar("select totalamount from purchase").number(), 45.5);

    // A hand-made total is replaced at the next entry.
    typeInto(box("txtprice"), "3");
    typeInto(box("txtqty"), "2");
    typeInto(box("txttamount"), "99");
    // The total already has the focus, so the test goes to the quantity and back to enter it anew.
    // The 99 then gives way to 3 x 2 = 6.
    QTest::mouseClick(box("txtqty"), Qt::LeftButton);
    QTest::mouseClick(box("txttamount"), Qt::LeftButton);
    QCOMPARE(box("txttamount")->text(), QString("6"));
  }

  void quantityShowsItsHint() {
    screen_ = shop_->open<entry::Purchaseentry>();
    QTest::mouseClick(box("txtqty"), Qt::LeftButton);
    QCOMPARE(screen_->status(), QString(entry::msg::kQuantityHint));
    // The price box has no hint of its own, so the quantity's hint stays on the status line.
    QTest::mouseClick(box("txtprice"), Qt::LeftButton);
    QCOMPARE(screen_->status(), QString(entry::msg::kQuantityHint));
  }

  // The stock update fails after the purchase row was added: neither stays, the user sees the
  // engine's error, the typed texts stay, and the screen saves once the fault is gone.
  void aFailedStockUpdateLeavesNothing() {
    // Blocks updates of itemmaster only. The insert into purchase still goes through, so the
    // failure comes in the middle of the save.
    shop_->folder().refuseWrites("stock_jammed", "itemmaster", "update", "the stock is jammed");
    const QStringList masterBefore = shop_->rows("itemmaster");
    screen_ = shop_->open<entry::Purchaseentry>();
    fillPurchase("10");
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->boxes().texts.size(), 1);
    QVERIFY2(shop_->boxes().texts[0].contains("the stock is jammed"),
             qPrintable(shop_->boxes().texts[0]));
    // The purchase row was already added when the update failed, so a count of 0 means that it was
    // taken back.
    QCOMPARE(shop_->folder().count("purchase"), 0);
    QCOMPARE(shop_->rows("itemmaster"), masterBefore);
    QCOMPARE(box("txtqty")->text(), QString("10"));
    QCOMPARE(combo("cmbsize")->currentText(), QString("18X12"));

    shop_->folder().allowWrites("stock_jammed", "itemmaster");
    // Nothing is typed again: the kept texts are enough for the second attempt. One purchase row
    // and a stock of 15 show that the first attempt left nothing to be counted twice.
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->boxes().texts.last(), QString(entry::msg::kQtyUpdated));
    QCOMPARE(shop_->stock("1"), 15.0);
    QCOMPARE(shop_->folder().count("purchase"), 1);
  }

  // A number too large for a double is refused before anything is written.
  void aNumberTooLargeIsRefused_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("quantity") << "txtqty";
    QTest::newRow("price") << "txtprice";
    QTest::newRow("total") << "txttamount";
  }
  void aNumberTooLargeIsRefused() {
    QFETCH(QString, field);
    screen_ = shop_->open<entry::Purchaseentry>();
    fillPurchase("10");
    // Set directly, so the total is not worked out again: when price or quantity is replaced, the
    // total box still holds 125. The exponent is far beyond a double's largest value, about
    // 1.8E308.
    box(qPrintable(field))->setText("9E999");
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->boxes().texts.size(), 1);
    QVERIFY2(shop_->boxes().texts[0].startsWith("Error 6"), qPrintable(shop_->boxes().texts[0]));
    QCOMPARE(shop_->folder().count("purchase"), 0);
    QCOMPARE(shop_->stock("1"), 5.0);
    QCOMPARE(box(qPrintable(field))->text(), QString("9E999"));
  }

  void aTotalTooLargeIsRefusedOnEntry() {
    screen_ = shop_->open<entry::Purchaseentry>();
    // Each factor fits in a double, but the product, 1E600, does not. The error therefore comes
    // from the multiplication on entering the total, and the box stays empty.
    typeInto(box("txtprice"), "1E300");
    typeInto(box("txtqty"), "1E300");
    QTest::keyClick(box("txtqty"), Qt::Key_Tab);
    QCOMPARE(shop_->boxes().texts.size(), 1);
    QVERIFY(shop_->boxes().texts[0].startsWith("Error 6"));
    QCOMPARE(box("txttamount")->text(), QString());
  }

  void refreshKeepsTheMessage() {
    screen_ = shop_->open<entry::Purchaseentry>();
    fillPurchase("10");
    box("txtprice")->clear();
    entrytest::clickSave(screen_);
    QCOMPARE(screen_->status(), QString(entry::msg::kCourseId));
    entrytest::clickRefresh(screen_);
    // The focus goes to the dealer box, which shows no hint, so the message of the failed check
    // outlasts Refresh.
    QCOMPARE(screen_->status(), QString(entry::msg::kCourseId));
    for (const char* name : {"txtdname", "txtprice", "txtqty", "txttamount"})
      QCOMPARE(box(name)->text(), QString());
    QCOMPARE(combo("cmbgroup")->currentText(), QString());
    // The list survives Refresh. It has one entry because both items belong to Paint and a group
    // is listed once.
    QCOMPARE(combo("cmbgroup")->count(), 1);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtdname"));
    QCOMPARE(shop_->folder().count("purchase"), 0);
  }
};

// As the test class lives in this .cpp, its generated moc code is included below, where the class
// is already defined.
QTEST_MAIN(TestPurchaseentry)
#include "tst_purchaseentry.moc"
