// Names of every alphabet typed in capitals find the items stored in small letters (and back),
// through the real screens of a Turkish shop's machine (tr_TR, the C library's locale too): the
// sale screen's save and its pickers, and the reorder report. Turkish names follow the shop's
// Turkish rule for the dotted and dotless i; the other alphabets fold the same under either.

#include <QAbstractItemModel>
#include <QPushButton>
#include <QTest>

#include "browse/reorder.h"
#include "data/upkeep/setup.h"
#include "entry/messages.h"
#include "entry/saleentry.h"
#include "tests/entry/entrytest.h"
#include "tests/support/regional.h"

using entrytest::control;
using entrytest::Shop;

namespace {

// Types each character as its key of a Turkish or other regional keyboard gives it: ç, ş, ğ and
// ı are keys of their own, İ is Shift with i; the event carries the character.
void typeLetters(QWidget* box, const QString& text) {
  if (auto* combo = qobject_cast<QComboBox*>(box)) box = combo->lineEdit();
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c),
                        c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
}

void retype(QWidget* box, const QString& text) {
  if (auto* combo = qobject_cast<QComboBox*>(box)) combo->setEditText(QString());
  if (auto* line = qobject_cast<QLineEdit*>(box)) line->clear();
  typeLetters(box, text);
}

}  // namespace

class CapitalsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::RegionalSetting> turkish_;
  std::unique_ptr<Shop> shop_;

  // The table of names every test below runs through.
  static void names() {
    QTest::addColumn<bool>("turkishRule");
    QTest::addColumn<QStringList>("stored");  // group, item name, size
    QTest::addColumn<QStringList>("typed");
    const struct {
      const char* name;
      bool turkishRule;
      const char* stored[3];
      const char* typed[3];
    } names[] = {
        {"Turkish in capitals",
         true,
         {"iç cephe boyası", "ipek mat", "ılık ton"},
         {"İÇ CEPHE BOYASI", "İPEK MAT", "ILIK TON"}},
        {"Turkish in small letters",
         true,
         {"ŞIŞLI ÜRÜNLER", "GÜNEŞ SARISI", "İRİ"},
         {"şışlı ürünler", "güneş sarısı", "iri"}},
        {"German",
         false,
         {"Wandfarbe", "Straßenweiß", "groß"},
         {"WANDFARBE", "STRASSENWEISS", "GROẞ"}},
        {"Greek",
         false,
         {"χρώματα", "λαδομπογιάς", "μεσαίος"},
         {"ΧΡΏΜΑΤΑ", "ΛΑΔΟΜΠΟΓΙΆΣ", "ΜΕΣΑΊΟΣ"}},
        {"Russian",
         false,
         {"краски", "эмаль ёлочная", "большой"},
         {"КРАСКИ", "ЭМАЛЬ ЁЛОЧНАЯ", "БОЛЬШОЙ"}},
        {"the dotless and dotted i of English",
         false,
         {"inks", "indigo", "Mini"},
         {"INKS", "INDIGO", "MINI"}},
    };
    for (const auto& n : names) {
      QStringList stored, typed;
      for (int i = 0; i < 3; ++i) {
        stored << QString::fromUtf8(n.stored[i]);
        typed << QString::fromUtf8(n.typed[i]);
      }
      QTest::newRow(n.name) << n.turkishRule << stored << typed;
    }
  }

 private slots:
  void init() {
    turkish_ = std::make_unique<testsupport::RegionalSetting>(QStringLiteral("tr_TR"));
    shop_ = std::make_unique<Shop>();
  }
  void cleanup() {
    shop_.reset();
    turkish_.reset();
  }

  // A sale typed in the other case finds the item: its stock goes down.
  void saleFindsTheItem_data() { names(); }
  void saleFindsTheItem() {
    QFETCH(bool, turkishRule);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, typed);
    if (turkishRule) data::upkeep::setCaseRule(shop_->folder().path(), data::CaseRule::Turkic);
    shop_->addItem("1", stored[0], stored[1], stored[2], 10);
    auto* screen = shop_->open<entry::Saleentry>();
    typeLetters(control<QWidget>(screen, "txtcname"), QStringLiteral("Ayşe Yılmaz"));
    typeLetters(control<QWidget>(screen, "cmbgroup"), typed[0]);
    typeLetters(control<QWidget>(screen, "cmbitemname"), typed[1]);
    typeLetters(control<QWidget>(screen, "cmbsize"), typed[2]);
    typeLetters(control<QWidget>(screen, "txtprice"), QStringLiteral("25"));
    typeLetters(control<QWidget>(screen, "txtqty"), QStringLiteral("4"));
    typeLetters(control<QWidget>(screen, "txttamount"), QString());
    entrytest::clickSave(screen);
    QCOMPARE(shop_->boxes().texts, QStringList{QString::fromLatin1(entry::msg::kQtyUpdated)});
    QCOMPARE(shop_->stock("1"), 6.0);
  }

  // After a pick, the group retyped in the other case still gives the item's sizes.
  void pickersFindTheSizes_data() { names(); }
  void pickersFindTheSizes() {
    QFETCH(bool, turkishRule);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, typed);
    if (turkishRule) data::upkeep::setCaseRule(shop_->folder().path(), data::CaseRule::Turkic);
    shop_->addItem("1", stored[0], stored[1], stored[2], 10);
    auto* screen = shop_->open<entry::Saleentry>();
    auto* group = control<QComboBox>(screen, "cmbgroup");
    entrytest::pickWithMouse(group, stored[0]);
    retype(group, typed[0]);
    entrytest::pickWithMouse(control<QComboBox>(screen, "cmbitemname"), stored[1]);
    QCOMPARE(entrytest::entries(control<QComboBox>(screen, "cmbsize")), QStringList{stored[2]});
  }

  // The reorder report of a group typed in the other case lists its items.
  void reorderReportFindsTheGroup_data() { names(); }
  void reorderReportFindsTheGroup() {
    QFETCH(bool, turkishRule);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, typed);
    if (turkishRule) data::upkeep::setCaseRule(shop_->folder().path(), data::CaseRule::Turkic);
    shop_->addItem("1", stored[0], stored[1], stored[2], 3);
    shop_->addItem("2", "Other", stored[1], stored[2], 3);
    auto* screen = shop_->open<browse::Reorder>();
    typeLetters(control<QWidget>(screen, "Combo1"), typed[0]);
    typeLetters(control<QWidget>(screen, "Txtqty"), QStringLiteral("5"));
    QTest::mouseClick(control<QPushButton>(screen, "cmdshowall"), Qt::LeftButton);
    QVERIFY(screen->grid()->isVisible());
    QCOMPARE(screen->grid()->model()->rowCount(), 1);
  }
};

QTEST_MAIN(CapitalsTest)
#include "tst_capitals.moc"
