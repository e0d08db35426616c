// Chords of Alt, Ctrl and Meta pressed in every box of every screen that saves (the entry screens,
// their pickers and memo boxes, the item browser's record boxes) and of the reorder report type
// nothing: the boxes keep their texts and each save stores what was typed. A character that AltGr
// gives on a regional keyboard is typed and stored. The other list screens' record boxes, which
// save nothing, keep the record they show.

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "browse/reorder.h"
#include "browse/screens.h"
#include "frame/memobox.h"
#include "tests/reliability/screens.h"
#include "tests/support/messagelog.h"

using reliability::SavingScreen;

namespace {

// Save, refresh and exit out of a shop keeper's habit, the login's access keys, and others.
const std::pair<Qt::Key, Qt::KeyboardModifiers> kChords[] = {
    {Qt::Key_S, Qt::AltModifier},
    {Qt::Key_R, Qt::AltModifier},
    {Qt::Key_X, Qt::AltModifier},
    {Qt::Key_U, Qt::AltModifier},
    {Qt::Key_P, Qt::AltModifier},
    {Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier},
    {Qt::Key_1, Qt::AltModifier},
    {Qt::Key_S, Qt::ControlModifier | Qt::AltModifier},
    {Qt::Key_S, Qt::MetaModifier},
    // A decimal point, a minus and a comma: the characters a number box would read.
    {Qt::Key_Period, Qt::ControlModifier | Qt::AltModifier},
    {Qt::Key_Minus, Qt::ControlModifier | Qt::AltModifier},
    {Qt::Key_Comma, Qt::ControlModifier | Qt::AltModifier},
    {Qt::Key_Period, Qt::AltModifier},
    {Qt::Key_Minus, Qt::MetaModifier},
    {Qt::Key_5, Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier},
    {Qt::Key_Period, Qt::AltModifier | Qt::KeypadModifier},
};

// The widget a user clicks to type into a box.
QWidget* clickTarget(QWidget* box) {
  if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->lineEdit();
  if (auto* memo = qobject_cast<frame::MemoBox*>(box)) return memo->viewport();
  return box;
}

QWidget* keyTarget(QWidget* box) {
  if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->lineEdit();
  return box;
}

// Every box of the screen a user can click into.
QList<QWidget*> boxesOf(QWidget* screen) {
  QList<QWidget*> boxes;
  for (QWidget* widget : screen->findChildren<QWidget*>()) {
    const bool box = qobject_cast<QComboBox*>(widget) || qobject_cast<frame::MemoBox*>(widget) ||
                     (qobject_cast<QLineEdit*>(widget) && !widget->objectName().isEmpty());
    if (box && widget->isVisible() && widget->isEnabled()) boxes << widget;
  }
  return boxes;
}

// Clicks into each box in turn, pressing the chords there when asked.
void visitEveryBox(QWidget* screen, bool pressChords) {
  for (QWidget* box : boxesOf(screen)) {
    QTest::mouseClick(clickTarget(box), Qt::LeftButton);
    if (!pressChords) continue;
    for (const auto& [key, modifiers] : kChords) QTest::keyClick(keyTarget(box), key, modifiers);
  }
}

// What AltGr gives, as the X server delivers it.
void typeAltGrCharacters(QWidget* box) {
  QTest::mouseClick(clickTarget(box), Qt::LeftButton);
  QTest::keyClick(keyTarget(box), Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(keyTarget(box), Qt::Key_At, Qt::GroupSwitchModifier);
  QTest::sendKeyEvent(QTest::Click, keyTarget(box), Qt::Key(0x20ac), QString::fromUtf8("\u20ac"),
                      Qt::GroupSwitchModifier);
}

}  // namespace

class ChordsOnScreensTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ProgramFolder> folder_;
  std::unique_ptr<testsupport::MessageLog> boxes_;

 private slots:
  void initTestCase() { browse::registerScreens(); }
  void init() {
    folder_ = std::make_unique<testsupport::ProgramFolder>();
    reliability::addShopItems(*folder_);
    boxes_ = std::make_unique<testsupport::MessageLog>();
  }
  void cleanup() {
    reliability::closeEveryWindow();
    boxes_.reset();
    folder_.reset();
  }

  void savingScreens_data() {
    QTest::addColumn<QString>("screen");
    for (const SavingScreen& screen : reliability::savingScreens())
      QTest::newRow(qPrintable(screen.name)) << screen.name;
  }
  void savingScreens() {
    QFETCH(QString, screen);
    const SavingScreen& saving = reliability::savingScreen(screen);
    QPointer<frame::Screen> opened = reliability::openScreen(saving);
    saving.fill(opened, QStringLiteral("Gloss"));
    visitEveryBox(opened, false);
    const QMap<QString, QString> typed = reliability::boxTexts(opened);
    visitEveryBox(opened, true);
    QCOMPARE(reliability::boxTexts(opened), typed);

    const QString tag = QString::fromUtf8("Gloss@\u20ac");
    typeAltGrCharacters(opened->findChild<QWidget*>(saving.tagBox));
    QCOMPARE(reliability::boxTexts(opened).value(saving.tagBox), tag);
    QVERIFY2(reliability::clickSave(opened, saving),
             qPrintable(boxes_->texts.join(QLatin1String(" | "))));
    QCOMPARE(reliability::rowsTagged(*folder_, saving, tag), 1);
    for (const QString& text : boxes_->texts)
      QVERIFY2(!text.startsWith(QStringLiteral("Error")), qPrintable(text));
  }

  void listScreens_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("row");  // puts the record the screen shows first
    QTest::addColumn<QString>("box");  // an editable record box
    QTest::newRow("sale") << QStringLiteral("Saledetails")
                          << QStringLiteral(
                                 "insert into sale (sDate, cname, caddress, itemgroup, "
                                 "itemname, itemSize, price, qty, totalamount) values "
                                 "('2024-03-05', 'Meena', '12 Main Rd', 'Paint', "
                                 "'Gloss', 1, 20, 2, 40)")
                          << QStringLiteral("txtCname");
    QTest::newRow("purchase") << QStringLiteral("purchasedetails")
                              << QStringLiteral(
                                     "insert into purchase (pDate, dealername, "
                                     "itemgroup, itemname, itemSize, price, qty, "
                                     "totalamount) values ('2024-03-05', 'Ravi', "
                                     "'Paint', 'Gloss', 1, 20, 2, 40)")
                              << QStringLiteral("txtDname");
    QTest::newRow("expense") << QStringLiteral("Expensedetails")
                             << QStringLiteral(
                                    "insert into expense (edate, detail, amount) "
                                    "values ('2024-03-05', 'Tea', 25)")
                             << QStringLiteral("txtedetail");
  }
  void listScreens() {
    QFETCH(QString, screen);
    QFETCH(QString, row);
    QFETCH(QString, box);
    folder_->exec(row);
    QPointer<frame::Screen> opened = frame::openScreen(screen);
    QVERIFY(QTest::qWaitForWindowActive(opened));
    const QMap<QString, QString> shown = reliability::boxTexts(opened);
    QVERIFY(!shown.value(box).isEmpty());
    visitEveryBox(opened, true);
    QCOMPARE(reliability::boxTexts(opened), shown);
    typeAltGrCharacters(opened->findChild<QWidget*>(box));
    QCOMPARE(reliability::boxTexts(opened).value(box),
             shown.value(box) + QString::fromUtf8("@\u20ac"));
    QCOMPARE(boxes_->texts, QStringList());
  }

  void reorderReport() {
    QPointer<browse::Reorder> screen = frame::open<browse::Reorder>();
    QVERIFY(QTest::qWaitForWindowActive(screen));
    auto* group = reliability::control<QComboBox>(screen, QStringLiteral("Combo1"));
    auto* quantity = reliability::control(screen, QStringLiteral("Txtqty"));
    reliability::typeInto(group, QStringLiteral("Paint"));
    reliability::typeInto(quantity, QStringLiteral("2000000"));
    visitEveryBox(screen, true);
    QCOMPARE(group->currentText(), QStringLiteral("Paint"));
    QCOMPARE(quantity->text(), QStringLiteral("2000000"));
    QTest::mouseClick(reliability::control<QPushButton>(screen, QStringLiteral("cmdshowall")),
                      Qt::LeftButton);
    QCOMPARE(screen->grid()->model()->rowCount(), 2);  // the two paints
    QCOMPARE(boxes_->texts, QStringList());
  }
};

QTEST_MAIN(ChordsOnScreensTest)
#include "tst_chordsonscreens.moc"
