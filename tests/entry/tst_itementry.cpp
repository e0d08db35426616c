// The item entry screen: the check of its ten boxes, what a save writes, and the serial number it
// proposes, driven through the real widgets on a fresh shop database.

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "admin/importitems.h"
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

// Runs parallel to kChecked: the message at an index belongs to the box at that index, so an entry
// added to one table needs its partner in the other at the same place. The constants' names do not
// describe the boxes; an empty txtGroupname, for instance, is answered with kAddress.
const char* const kMessages[] = {
    entry::msg::kName,       entry::msg::kAddress, entry::msg::kQualification,
    entry::msg::kCourseId,   entry::msg::kAge,     entry::msg::kCourseDescription,
    entry::msg::kCounceller, entry::msg::kFees,    entry::msg::kQuantity,
};

}  // namespace

// Each test opens the screen on a new shop, types through the real boxes, presses the buttons and
// then compares three things: the boxes, the status line and the rows in itemmaster. The serial
// number ties the tests together: it is proposed at opening, checked again at a save and moved on
// after one.
class TestItementry : public QObject {
  Q_OBJECT

 private:
  // QtTest runs init and cleanup around each test function and each data row, so no row sees items
  // stored by another.
  std::unique_ptr<Shop> shop_;
  // Not owned here. A closed screen is deleted, so after closing it the pointer must be set again
  // by another open before text or fill is used.
  Itementry* screen_ = nullptr;

  QString text(const char* name) { return control(screen_, name)->text(); }
  // Typing adds to what the box already holds. A test that wants to replace a text has to clear
  // the box first.
  void fill(const char* name, const QString& value) { typeInto(control(screen_, name), value); }
  // Leaves txtSerialNo alone, and expects empty boxes: called on filled ones it would lengthen
  // their texts.
  void fillAll() {
    for (const auto& [name, value] : kChecked) fill(name, value);
  }
  // How many serial numbers more than one item holds, "02" and "2" counting as one number.
  qint64 serialsHeldTwice() {
    // serial_no is a text column, so grouping by it directly would keep "02" and "2" apart. Each
    // engine gets its own way of turning the text into a number.
    const QString asNumber = shop_->folder().onServer()
                                 ? QStringLiteral("cast(serial_no as numeric)")
                                 : QStringLiteral("serial_no + 0");
    // The inner select gives one row for each number held more than once, and the outer one counts
    // those rows. Three items under one number therefore count as 1, and 0 means that all numbers
    // differ.
    return qint64(shop_->folder()
                      .scalar(QStringLiteral("select count(*) from (select 1 from itemmaster "
                                             "group by %1 having count(*) > 1) as held")
                                  .arg(asNumber))
                      .number());
  }

 private slots:
  void init() { shop_ = std::make_unique<Shop>(); }
  void cleanup() { shop_.reset(); }

  // With no items stored the proposal is 1. The serial box is read-only, yet it can still take the
  // focus, which the tab walk relies on.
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
    // Starting from the serial box makes the first Tab land on the item name, and the thirteenth
    // come back here, so the walk covers the full circle.
    control(screen_, "txtSerialNo")->setFocus(Qt::TabFocusReason);
    // The tab order is not the check order: txtCodeNo is second here but fourth in kChecked. The
    // last four rows repeat the quantity's hint because those widgets set none of their own.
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
      // The key goes to whichever widget has the focus now, so each round moves one step on from
      // the last.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), QString(name));
      QCOMPARE(screen_->status(), QString(hint));
    }
  }

  void typedLengths_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("kept");
    // Fifty characters are typed into each box, so a limit of 50 shows only that this many fit.
    // The 1 for txtSerialNo is not a typing limit: the box is read-only, the sevens are ignored
    // and the proposal "1" is the one character left.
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
    // The row number is the index of the box left empty, and the row is named after that box.
    for (int i = 0; i < int(std::size(kChecked)); ++i) QTest::newRow(kChecked[i].first) << i;
  }
  void checkOrder() {
    QFETCH(int, firstEmpty);
    screen_ = shop_->open<Itementry>();
    // Only the boxes before the chosen one are filled. With firstEmpty 3, name, group and size
    // hold texts, txtCodeNo and all after it are empty, and the expected message is kMessages[3].
    for (int i = 0; i < firstEmpty; ++i) fill(kChecked[i].first, kChecked[i].second);
    entrytest::clickSave(screen_);
    QCOMPARE(screen_->status(), QString(kMessages[firstEmpty]));
    QCOMPARE(shop_->folder().count("itemmaster"), 0);
    // A failed check does not move the focus to the empty box; it stays on the button that was
    // pressed.
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("cmdSubmitEnquiry"));
    for (int i = 0; i < firstEmpty; ++i)
      QCOMPARE(text(kChecked[i].first), QString(kChecked[i].second));
    // A refused save uses up no serial number.
    QCOMPARE(text("txtSerialNo"), QString("1"));
  }

  void onlyQuantityEmpty() {
    screen_ = shop_->open<Itementry>();
    // The name is wrapped in a QString so that the comparison is by text; two plain char pointers
    // would be compared by address.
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
    // The columns come in the table's order, where the code stands before the size, while kChecked
    // has the size first.
    QCOMPARE(shop_->rows("itemmaster"), QStringList("1|Enamel|Paint|E-12|18''X12''|1|2|3|4|5"));
    // The sum shows that the quantity typed as "5" can be reckoned with in the database: 5 + 1
    // gives 6.
    QCOMPARE(shop_->folder().scalar("select qty + 1 from itemmaster").number(), 6.0);
    for (const auto& [name, value] : kChecked) QCOMPARE(text(name), QString());
    QCOMPARE(text("txtSerialNo"), QString("2"));
    // The focus goes to the serial box, which has no hint. Had it gone to the item name, that
    // box's hint would have replaced kSubmitted on the status line.
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtSerialNo"));
    QCOMPARE(screen_->status(), QString(entry::msg::kSubmitted));
  }

  // Blanks are a filled box, and the text columns receive them as they are.
  void blanksPassAndAreStored() {
    screen_ = shop_->open<Itementry>();
    fillAll();
    // Just the text columns are given blanks; the number boxes keep their digits from fillAll.
    for (const char* name : {"txtitemname", "txtGroupname", "txtSize", "txtCodeNo"}) {
      control(screen_, name)->clear();
      fill(name, " ");
    }
    // Added to the blank already there. Two blanks in the stored row show that the text is neither
    // trimmed nor shortened to one.
    fill("txtitemname", " ");  // two blanks
    entrytest::clickSave(screen_);
    QCOMPARE(screen_->status(), QString(entry::msg::kSubmitted));
    QCOMPARE(shop_->rows("itemmaster"), QStringList("1|  | | | |1|2|3|4|5"));
  }

  void twoAlikeItemsDifferBySerial() {
    screen_ = shop_->open<Itementry>();
    fillAll();
    entrytest::clickSave(screen_);
    // Filling again without clearing works because the first save emptied the boxes.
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
    // At first upTo10 receives the "10" alone; the next line puts 1 to 9 in front of it.
    for (int i = 1; i <= 10; ++i) (i <= 9 ? upTo9 : upTo10) << QString::number(i);
    upTo10 = upTo9 + upTo10;
    QTest::newRow("empty") << QStringList() << "1"
                           << "2";
    QTest::newRow("1 to 9") << upTo9 << "10"
                            << "11";
    // In text order "10" sorts before "2" and "9" comes last, so going by the last text would
    // propose 10, which is taken. Going by number gives 11.
    QTest::newRow("1 to 10") << upTo10 << "11"
                             << "12";
    // The highest number is neither the first nor the last row added, and it lies above what a
    // signed 16-bit integer can hold.
    QTest::newRow("beyond 32767") << QStringList{"32767", "40000", "7"} << "40001"
                                  << "40002";
    // "abc" and the empty text do not count as numbers and do not stop the search, so the 3 alone
    // decides and 4 is proposed.
    QTest::newRow("rows without a number") << QStringList{"abc", "3", ""} << "4"
                                           << "5";
  }
  void proposal() {
    QFETCH(QStringList, stored);
    QFETCH(QString, atOpen);
    QFETCH(QString, afterSave);
    // The items must be stored before the screen opens, since the first proposal is made at
    // opening.
    for (const QString& serial : stored) shop_->addItem(serial, "Paint", "Enamel", "1L", 1);
    screen_ = shop_->open<Itementry>();
    QCOMPARE(text("txtSerialNo"), atOpen);
    fillAll();
    entrytest::clickSave(screen_);
    QCOMPARE(text("txtSerialNo"), afterSave);
    // The item was saved under exactly the number that the box had shown, and under no second row.
    QCOMPARE(shop_->folder()
                 .scalar("select count(*) from itemmaster where serial_no = ?", {atOpen})
                 .number(),
             1.0);
    // Refresh proposes the same number again instead of moving on, as nothing was saved in
    // between.
    entrytest::clickRefresh(screen_);
    QCOMPARE(text("txtSerialNo"), afterSave);

    // A newly opened screen has only the table to go by, so the same number here shows that the
    // proposal does not depend on what the old screen remembered.
    shop_->closeScreen();
    screen_ = shop_->open<Itementry>();
    QCOMPARE(text("txtSerialNo"), afterSave);
  }

  // Letters in a number column: the engine refuses the row, the user sees why, the texts stay,
  // nothing is written, and the next save works with the same serial number.
  void engineRefusesLettersInANumberColumn() {
    screen_ = shop_->open<Itementry>();
    fillAll();
    // Without the clear the box would hold "5abc" rather than "abc".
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
    // The other boxes kept their texts, so the quantity is all that has to be typed again. A 0
    // counts as filled.
    fill("txtqty", "0");
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->rows("itemmaster"), QStringList("1|Enamel|Paint|E-12|18''X12''|1|2|3|4|0"));
    QCOMPARE(text("txtSerialNo"), QString("2"));
  }

  void refreshAfterAFailedCheck() {
    screen_ = shop_->open<Itementry>();
    fill("txtitemname", "Enamel");
    // The code is filled but the group is not. The check reaches the group first, so its message
    // appears and the filled code makes no difference.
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
    // A QPointer turns null when its object is destroyed, which makes the deletion visible without
    // touching a dead screen.
    QPointer<Itementry> first = screen_;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The deletion is only posted when the screen closes. Delivering it here saves waiting for the
    // event loop, and without it the pointer could still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    screen_ = shop_->open<Itementry>();
    QCOMPARE(text("txtitemname"), QString());
  }

  // Another program adds items while the screen is open. A proposal that was taken is never
  // stored twice: the screen says so, shows the next free number and saves nothing until SAVE is
  // pressed again. Shops made before serial_no was unique are kept as well.
  void serialTakenMeanwhile_data() {
    QTest::addColumn<bool>("uniqueIndex");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QString>("savedAs");  // empty: the proposal is refused, nothing is saved
    QTest::addColumn<QString>("next");
    // Each case runs with and without the unique index, because the outcome must not depend on the
    // index.
    for (const bool unique : {true, false}) {
      const char* shop = unique ? "new shop" : "older shop";
      QTest::addRow("%s, the proposal", shop) << unique << QStringList{"2"} << ""
                                              << "3";
      QTest::addRow("%s, the proposal and more", shop) << unique << QStringList{"2", "3", "4"} << ""
                                                       << "5";
      // To a unique index on texts "02" and "2" are different, so it would let both in. The screen
      // has to compare them as numbers.
      QTest::addRow("%s, the proposal in another text", shop) << unique << QStringList{"02"} << ""
                                                              << "3";
      // The proposed 2 is still free, so it is saved as shown although 7 is now the highest. The
      // next proposal follows the highest and is 8, not 3.
      QTest::addRow("%s, a higher number only", shop) << unique << QStringList{"7"} << "2"
                                                      << "8";
    }
  }
  void serialTakenMeanwhile() {
    QFETCH(bool, uniqueIndex);
    QFETCH(QStringList, added);
    QFETCH(QString, savedAs);
    QFETCH(QString, next);
    if (!uniqueIndex) shop_->folder().exec("drop index itemmaster_serial_no");
    shop_->addItem("1", "Paint", "Enamel", "1L", 1);
    screen_ = shop_->open<Itementry>();
    QCOMPARE(text("txtSerialNo"), QString("2"));
    fillAll();
    // Added after the screen made its proposal, so the number in its box is out of date by the
    // time SAVE is pressed.
    for (const QString& serial : added) shop_->addItem(serial, "Paint", "Other", "1L", 1);
    const qint64 before = shop_->folder().count("itemmaster");

    entrytest::clickSave(screen_);
    QCOMPARE(shop_->boxes().texts, QStringList());
    QCOMPARE(serialsHeldTwice(), 0);
    if (savedAs.isEmpty()) {
      QCOMPARE(screen_->status(),
               QString("Serial Number 2 was taken meanwhile. Press SAVE to save the item as %1.")
                   .arg(next));
      QCOMPARE(text("txtSerialNo"), next);
      QCOMPARE(shop_->folder().count("itemmaster"), before);
      for (const auto& [name, value] : kChecked) QCOMPARE(text(name), QString(value));

      // The second press saves under the number now shown. savedAs and next move on with it, so
      // the checks below serve both branches: with "2" added, next was 3, the item is saved as 3
      // and 4 is proposed.
      entrytest::clickSave(screen_);
      savedAs = next;
      next = QString::number(next.toInt() + 1);
    }
    QCOMPARE(screen_->status(), QString(entry::msg::kSubmitted));
    QCOMPARE(shop_->folder().count("itemmaster"), before + 1);
    // The items added meanwhile are named "Other", so finding "Enamel" under this number shows
    // that the row came from the screen.
    QCOMPARE(shop_->folder()
                 .scalar("select itemname from itemmaster where serial_no = ?", {savedAs})
                 .text(),
             QString("Enamel"));
    QCOMPARE(text("txtSerialNo"), next);
    QCOMPARE(serialsHeldTwice(), 0);
  }

  // The set-up tool imports items while the screen is open with its proposal.
  void importWhileOpen() {
    shop_->addItem("1", "Paint", "Enamel", "1L", 1);
    screen_ = shop_->open<Itementry>();
    QCOMPARE(text("txtSerialNo"), QString("2"));
    fillAll();

    QTemporaryDir dir;
    QFile csv(dir.filePath("items.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    // The file has no serial column; the import numbers the two rows itself, from the highest
    // stored number on.
    csv.write("itemname,groupname,qty\r\nBrush,Tools,3\r\nRoller,Tools,4\r\n");
    // Closing writes out what is still buffered, so the import reads the whole file.
    csv.close();
    const admin::ImportResult imported = admin::importItems(shop_->folder().path(), csv.fileName());
    QCOMPARE(imported.firstSerial, QString("2"));
    QCOMPARE(imported.lastSerial, QString("3"));
    QCOMPARE(serialsHeldTwice(), 0);

    entrytest::clickSave(screen_);
    QCOMPARE(screen_->status(),
             QString("Serial Number 2 was taken meanwhile. Press SAVE to save the item as 4."));
    // Item 1 and the two imported ones; the refused save added none.
    QCOMPARE(shop_->folder().count("itemmaster"), 3);
    entrytest::clickSave(screen_);
    QCOMPARE(screen_->status(), QString(entry::msg::kSubmitted));
    QCOMPARE(shop_->rows("itemmaster").last(), QString("4|Enamel|Paint|E-12|18''X12''|1|2|3|4|5"));
    QCOMPARE(serialsHeldTwice(), 0);

    // And the other way round: what the screen saved, the next import passes by.
    QCOMPARE(admin::importItems(shop_->folder().path(), csv.fileName()).firstSerial, QString("5"));
    QCOMPARE(serialsHeldTwice(), 0);
  }

  // Two item screens open at once propose the same number; the second to save is told.
  void twoScreensProposeOneSerial() {
    screen_ = shop_->open<Itementry>();
    // Opened beside the shop's own screen rather than through shop_, which is why the test closes
    // it itself at the end.
    QPointer<Itementry> second = frame::open<Itementry>();
    // Key strokes and focus need the active window, so the test waits for it here and again when
    // it goes back to the first screen.
    QVERIFY(QTest::qWaitForWindowActive(second));
    QCOMPARE(control(second, "txtSerialNo")->text(), QString("1"));
    QCOMPARE(text("txtSerialNo"), QString("1"));

    // fill and fillAll type into screen_, so the second screen's boxes have to be addressed
    // directly.
    for (const auto& [name, value] : kChecked) typeInto(control(second, name), value);
    entrytest::clickSave(second);
    QCOMPARE(second->status(), QString(entry::msg::kSubmitted));

    screen_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen_));
    fillAll();
    entrytest::clickSave(screen_);
    QCOMPARE(screen_->status(),
             QString("Serial Number 1 was taken meanwhile. Press SAVE to save the item as 2."));
    QCOMPARE(shop_->folder().count("itemmaster"), 1);
    QCOMPARE(serialsHeldTwice(), 0);
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->rows("itemmaster"), QStringList({"1|Enamel|Paint|E-12|18''X12''|1|2|3|4|5",
                                                     "2|Enamel|Paint|E-12|18''X12''|1|2|3|4|5"}));
    QCOMPARE(serialsHeldTwice(), 0);
    second->close();
  }

  // Without the item master the screen still opens, shows why, and saves nothing.
  void missingTableIsReported() {
    shop_->folder().exec("drop table itemmaster");
    screen_ = shop_->open<Itementry>();
    QCOMPARE(shop_->boxes().texts.size(), 1);
    QVERIFY(shop_->boxes().texts[0].startsWith("Error 3078"));
    // With all boxes filled the check passes and the save gets as far as the database, which
    // brings the second error box.
    fillAll();
    entrytest::clickSave(screen_);
    QCOMPARE(shop_->boxes().texts.size(), 2);
  }
};

// Supplies a main with a QApplication that runs the private slots. The moc file has to be included
// after it because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestItementry)
#include "tst_itementry.moc"
