// The item entry screen: the check of its ten boxes, what a save writes, and the serial number it
// proposes, driven through the real widgets on a fresh shop database.

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include "entry/itementry.h"
#include "entry/messages.h"
#include "tests/entry/entrytest.h"

using entry::Itementry;
using entrytest::control;
using entrytest::Shop;
using entrytest::typeInto;

namespace {

// The boxes in the order the save checks them, with a text each accepts.
const std::pair<const char*, const char*> kChecked[] = {
    {"txtitemname", "Enamel"}, {"txtGroupname", "Paint"}, {"txtSize", "18''X12''"},
    {"txtCodeNo", "E-12"},     {"txtwhitestd", "1"},      {"txtredstd", "2"},
    {"txtspstd", "3"},         {"txtdeluxstd", "4"},      {"txtqty", "5"},
};

const char* const kMessages[] = {
    entry::msg::kName,       entry::msg::kAddress, entry::msg::kQualification,
    entry::msg::kCourseId,   entry::msg::kAge,     entry::msg::kCourseDescription,
    entry::msg::kCounceller, entry::msg::kFees,    entry::msg::kQuantity,
};

}  // namespace

class TestItementry : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Shop> shop_;
  Itementry* screen_ = nullptr;

  QString text(const char* name) { return control(screen_, name)->text(); }
  void fill(const char* name, const QString& value) { typeInto(control(screen_, name), value); }
  void fillAll() {
    for (const auto& [name, value] : kChecked) fill(name, value);
  }

 private slots:
  void init() { shop_ = std::make_unique<Shop>(); }
  void cleanup() { shop_.reset(); }

  void opensOnTheItemName() {
    screen_ = shop_->open<Itementry>();
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtitemname"));
    QCOMPARE(screen_->status(), QString("Please Enter the Item Name"));
    QCOMPARE(text("txtSerialNo"), QString("1"));
    QVERIFY(control(screen_, "txtSerialNo")->isReadOnly());
  }

  // Tab walks the boxes in the screen's order and each box shows its hint on entry; the serial
  // box and the buttons leave the status line as it was.
  void tabOrderAndHints() {
    screen_ = shop_->open<Itementry>();
    control(screen_, "txtSerialNo")->setFocus(Qt::TabFocusReason);
    const std::pair<const char*, const char*> walk[] = {
        {"txtitemname", "Please Enter the Item Name"},
        {"txtCodeNo", "Please Enter the Item Code No"},
        {"txtGroupname", "Please Enter the Item Group"},
        {"txtSize", "Please Enter the Item Size for exp. 18''X12''"},
        {"txtwhitestd", "Please Enter the Item's White Colour Standred "},
        {"txtredstd", "Please Enter the Item's Red Colour Standred "},
        {"txtspstd", "Please Enter the Item's S.P. Colour Standred "},
        {"txtdeluxstd", "Please Enter the Item's Delux Colour Standred "},
        {"txtqty", "Please Enter the Item's Quantity , At least 0 is must "},
        {"cmdSubmitEnquiry", "Please Enter the Item's Quantity , At least 0 is must "},
        {"cmdRefresh", "Please Enter the Item's Quantity , At least 0 is must "},
        {"Command1", "Please Enter the Item's Quantity , At least 0 is must "},
        {"txtSerialNo", "Please Enter the Item's Quantity , At least 0 is must "},
    };
    for (const auto& [name, hint] : walk) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), QString(name));
      QCOMPARE(screen_->status(), QString(hint));
    }
  }

  void typedLengths_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("kept");
    const std::pair<const char*, int> limits[] = {
        {"txtitemname", 40}, {"txtCodeNo", 50},  {"txtGroupname", 40}, {"txtSize", 30},
        {"txtwhitestd", 3},  {"txtredstd", 3},   {"txtspstd", 3},      {"txtdeluxstd", 3},
        {"txtqty", 50},      {"txtSerialNo", 1},
    };
    for (const auto& [box, kept] : limits) QTest::newRow(box) << QString(box) << kept;
  }
  void typedLengths() {
    QFETCH(QString, box);
    QFETCH(int, kept);
    screen_ = shop_->open<Itementry>();
    fill(qPrintable(box), QString(50, '7'));
    QCOMPARE(text(qPrintable(box)).size(), kept);
  }

  // The first empty box in the check order names the message; later boxes are not looked at.
  void checkOrder_data() {
    QTest::addColumn<int>("firstEmpty");
    for (int i = 0; i < int(std::size(kChecked)); ++i) QTest::newRow(kChecked[i].first) << i;
  }
  void checkOrder() {
    QFETCH(int, firstEmpty);
    screen_ = shop_->open<Itementry>();
    for (int i = 0; i < firstEmpty; ++i) fill(kChecked[i].first, kChecked[i].second);
    entrytest::clickSave(screen_);
    QCOMPARE(screen_->status(), QString(kMessages[firstEmpty]));
    QCOMPARE(shop_->folder().count("itemmaster"), 0);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("cmdSubmitEnquiry"));
    for (int i = 0; i < firstEmpty; ++i)
      QCOMPARE(text(kChecked[i].first), QString(kChecked[i].second));
    QCOMPARE(text("txtSerialNo"), QString("1"));
  }

  void onlyQuantityEmpty() {
    screen_ = shop_->open<Itementry>();
    for (const auto& [name, value] : kChecked)
      if (QString(name) != "txtqty") fill(name, value);
    entrytest::clickSave(screen_);
    QCOMPARE(screen_->status(), QString(entry::msg::kQuantity));
    QCOMPARE(shop_->folder().count("itemmaster"), 0);
  }

  void saveWritesTheTextsAsTyped() {
    screen_ = shop_->open<Itementry>();
    fillAll();
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->boxes().texts, QStringList());
    QCOMPARE(shop_->rows("itemmaster"), QStringList("1|Enamel|Paint|E-12|18''X12''|1|2|3|4|5"));
    QCOMPARE(shop_->folder().scalar("select qty + 1 from itemmaster").number(), 6.0);
    for (const auto& [name, value] : kChecked) QCOMPARE(text(name), QString());
    QCOMPARE(text("txtSerialNo"), QString("2"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtSerialNo"));
    QCOMPARE(screen_->status(), QString(entry::msg::kSubmitted));
  }

  // Blanks are a filled box, and the text columns receive them as they are.
  void blanksPassAndAreStored() {
    screen_ = shop_->open<Itementry>();
    fillAll();
    for (const char* name : {"txtitemname", "txtGroupname", "txtSize", "txtCodeNo"}) {
      control(screen_, name)->clear();
      fill(name, " ");
    }
    fill("txtitemname", " ");  // two blanks
    entrytest::clickSave(screen_);
    QCOMPARE(screen_->status(), QString(entry::msg::kSubmitted));
    QCOMPARE(shop_->rows("itemmaster"), QStringList("1|  | | | |1|2|3|4|5"));
  }

  void twoAlikeItemsDifferBySerial() {
    screen_ = shop_->open<Itementry>();
    fillAll();
    entrytest::clickSave(screen_);
    fillAll();
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->rows("itemmaster"), QStringList({"1|Enamel|Paint|E-12|18''X12''|1|2|3|4|5",
                                                     "2|Enamel|Paint|E-12|18''X12''|1|2|3|4|5"}));
    QCOMPARE(text("txtSerialNo"), QString("3"));
  }

  // The proposal is one more than the highest number, not the last row in text order.
  void proposal_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("atOpen");
    QTest::addColumn<QString>("afterSave");
    QStringList upTo9, upTo10;
    for (int i = 1; i <= 10; ++i) (i <= 9 ? upTo9 : upTo10) << QString::number(i);
    upTo10 = upTo9 + upTo10;
    QTest::newRow("empty") << QStringList() << "1"
                           << "2";
    QTest::newRow("1 to 9") << upTo9 << "10"
                            << "11";
    QTest::newRow("1 to 10") << upTo10 << "11"
                             << "12";
    QTest::newRow("beyond 32767") << QStringList{"32767", "40000", "7"} << "40001"
                                  << "40002";
    QTest::newRow("rows without a number") << QStringList{"abc", "3", ""} << "4"
                                           << "5";
  }
  void proposal() {
    QFETCH(QStringList, stored);
    QFETCH(QString, atOpen);
    QFETCH(QString, afterSave);
    for (const QString& serial : stored) shop_->addItem(serial, "Paint", "Enamel", "1L", 1);
    screen_ = shop_->open<Itementry>();
    QCOMPARE(text("txtSerialNo"), atOpen);
    fillAll();
    entrytest::clickSave(screen_);
    QCOMPARE(text("txtSerialNo"), afterSave);
    QCOMPARE(shop_->folder()
                 .scalar("select count(*) from itemmaster where serial_no = ?", {atOpen})
                 .number(),
             1.0);
    entrytest::clickRefresh(screen_);
    QCOMPARE(text("txtSerialNo"), afterSave);

    shop_->closeScreen();
    screen_ = shop_->open<Itementry>();
    QCOMPARE(text("txtSerialNo"), afterSave);
  }

  // Letters in a number column: the engine refuses the row, the user sees why, the texts stay,
  // nothing is written, and the next save works with the same serial number.
  void engineRefusesLettersInANumberColumn() {
    screen_ = shop_->open<Itementry>();
    fillAll();
    control(screen_, "txtqty")->clear();
    fill("txtqty", "abc");
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->boxes().texts.size(), 1);
    QVERIFY2(shop_->boxes().texts[0].startsWith("Error 3464"), qPrintable(shop_->boxes().texts[0]));
    QCOMPARE(shop_->folder().count("itemmaster"), 0);
    QCOMPARE(text("txtqty"), QString("abc"));
    QCOMPARE(text("txtitemname"), QString("Enamel"));
    QCOMPARE(text("txtSerialNo"), QString("1"));

    control(screen_, "txtqty")->clear();
    fill("txtqty", "0");
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->rows("itemmaster"), QStringList("1|Enamel|Paint|E-12|18''X12''|1|2|3|4|0"));
    QCOMPARE(text("txtSerialNo"), QString("2"));
  }

  void refreshAfterAFailedCheck() {
    screen_ = shop_->open<Itementry>();
    fill("txtitemname", "Enamel");
    fill("txtCodeNo", "E-12");
    entrytest::clickSave(screen_);
    QCOMPARE(screen_->status(), QString(entry::msg::kAddress));
    entrytest::clickRefresh(screen_);
    QCOMPARE(screen_->status(), QString("Please Enter the Item Name"));
    QCOMPARE(text("txtitemname"), QString());
    QCOMPARE(text("txtCodeNo"), QString());
    QCOMPARE(text("txtSerialNo"), QString("1"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtitemname"));
    QCOMPARE(shop_->folder().count("itemmaster"), 0);
  }

  // Escape closes the screen; opening it again starts with empty boxes.
  void escapeClosesAndReopensAfresh() {
    screen_ = shop_->open<Itementry>();
    fill("txtitemname", "Enamel");
    QPointer<Itementry> first = screen_;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    screen_ = shop_->open<Itementry>();
    QCOMPARE(text("txtitemname"), QString());
  }

  // Without the item master the screen still opens, shows why, and saves nothing.
  void missingTableIsReported() {
    shop_->folder().exec("drop table itemmaster");
    screen_ = shop_->open<Itementry>();
    QCOMPARE(shop_->boxes().texts.size(), 1);
    QVERIFY(shop_->boxes().texts[0].startsWith("Error 3078"));
    fillAll();
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->boxes().texts.size(), 2);
  }
};

QTEST_MAIN(TestItementry)
#include "tst_itementry.moc"
